# Help pages of the fire booster pump, the standpipe friction loss calculator and the fire
# hydrant flow analysis.

PAGES.append(Page("Firetext", 8640, 8235, [
    P("The function of the \u201cFire Booster Pump Sizing\u201d form is to find the flow of a "
      "fire protection system and the total dynamic head the fire pump must add. The flow "
      "through the fire service is totaled first; then the pressure left at the pump suction "
      "and the pressure the system needs above the pump give the dynamic head in P.S.I. and in "
      "feet of head."),
    H("Sprinkler Information:"),
    B("Classification: The hazard of the occupancy. It is recorded with the project only."),
    B("Design Density and Remote Area: The density in Gpm per square foot over the hydraulically "
      "most remote area in square feet."),
    B("Overage Factor: The extra sprinkler flow caused by the rising pressures toward the water "
      "source. 20% is usually acceptable."),
    B("Enter \u201cN/A\u201d, in capital letters, in the sprinkler information boxes when only "
      "standpipes are figured."),
    B("Is Remote Area Dry Pipe?: Answer \u201cYes\u201d to add 30% to the flow of the remote "
      "area."),
    H("Other Flows:"),
    B("In-Rack, Large Drop and ESFR Sprinklers, Hose Streams, Standpipes and Other flows in "
      "Gpm are added to the sprinkler flow. Push \u201cGet In-Rack Form\u201d to figure the "
      "in-rack flow and add it to this form."),
    B("Total Flow (Thru Pump): Enter the flow that passes through the pump for the record and "
      "the printed form."),
    H("Pressure Calculation:"),
    B("Pressure Available in Street Main: The residual pressure in P.S.I.G. at the flow "
      "required, from a hydrant flow test or the water purveyor."),
    B("Pressure Drop at Tap to Main: 2 P.S.I. is generally acceptable."),
    B("Allowance for Pressure Drop in Main: When in doubt, 10 P.S.I. is recommended."),
]))

PAGES.append(Page("Firetext2", 8640, 9705, [
    H("Pressure Calculation (continued):"),
    B("\u201cC\u201d Value and Pipe Size of Fire Service: The friction of the fire service "
      "from the tap to the pump is figured by Hazen-Williams with the nominal pipe size."),
    B("Height of Fire Pump Above Street Main and Distance From Tapping To Fire Pump: In feet."),
    B("Pressure Drop Through Detector Check, Alarm Valve Friction Loss, Fire Meter Loss and "
      "Backflow Preventer Friction Loss: Take these from the maker\u2019s data. A backflow "
      "preventer on the pump discharge goes under \u201cOther Known Losses in System\u201d."),
    B("Highest Sprinkler or Hose Valve Above Fire Pump: In feet."),
    B("Longest Run of Piping in Building and Allowance for Friction Loss in Fittings: For "
      "sprinklers only; the fittings add a percentage to the length of run."),
    B("Allowable Friction Loss per 100\u2019 Pipe: For sprinklers only. 2 to 5 P.S.I. per "
      "100 feet is typical."),
    B("Minimum Pressure at Most Remote Sprinkler or Hose Valve, Dry Pipe Valve Loss and Other "
      "Known Losses in System: In P.S.I."),
    B("Standpipe Friction Loss: For standpipes only. Push \u201cGet Standpipe Friction Loss "
      "Calculation Form\u201d to figure it section by section and add it to this form."),
    H("Results:"),
    B("Pump Suction Pressure: The street pressure less the losses on the way to the pump."),
    B("System Pressure: The pressure needed above the pump: height, piping friction, the "
      "minimum pressure and the other losses."),
    B("Dynamic Head: The system pressure less the suction pressure, the head the fire pump "
      "must add at the total flow."),
    B("Water Service Velocity and Friction Loss Rate: In the fire service at the total flow."),
    B("Push \u201cEstimate Horsepower\u201d to estimate the brake horsepower of the pump, and "
      "\u201cPrint Preview\u201d or \u201cPrint\u201d for the printed form."),
]))

PAGES.append(Page("Standtext", 8640, 3705, [
    B("Enter the flow in G.P.M., the actual length in feet and the proposed diameter in inches "
      "of each section of the longest run, adding the flows of the hose valves in accordance "
      "with NFPA 14."),
    B("Enter the allowance for fittings in percent and the \u201cC\u201d value of the pipe."),
    B("5 to 10 feet of friction loss per 100 feet is usually the maximum."),
    B("Push \u201cAdd Friction Loss to Firepump Form\u201d to put the total into the standpipe "
      "friction loss box of the fire pump form."),
]))

PAGES.append(Page("Hydranttext", 8640, 8685, [
    P("The function of the \u201cFire Hydrant Flow Analysis\u201d form is to evaluate a fire "
      "hydrant flow test as a hydraulic graph would: the flow available at a required minimum "
      "pressure, and the pressure left at a required minimum flow."),
    H("Hydrant Flow Test:"),
    B("Static Pressure: The pressure at the gauge hydrant with no flow, in P.S.I.G."),
    B("Residual Pressure: The pressure at the gauge hydrant while the test flows, in P.S.I.G."),
    B("Test Flow: The flow of the test in Gpm."),
    H("Requirements:"),
    B("Min. Press. Req\u2019d.: The minimum residual pressure required, in P.S.I.G."),
    B("Min. Flow Req\u2019d.: The minimum flow required, in G.P.M."),
    H("Results:"),
    B("Flow at Min. Press.: The flow available while the pressure falls to the minimum "
      "required."),
    B("Pressure at Min. Flow: The residual pressure left at the minimum flow required."),
    H("Flow Calculator:"),
    B("Pitot Pressure: The pitot reading at the flow hydrant in P.S.I.G."),
    B("Butt Size: Select the size of the outlet that flowed."),
    B("Coefficient: The outlet coefficient; 0.9 is generally acceptable."),
    B("Push \u201cCalculate Hydrant Flow\u201d for the flow in Gpm. The calculated flow can be "
      "entered as the test flow."),
]))
