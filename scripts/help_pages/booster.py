# Help pages of the domestic water booster pump and the street pressure analysis.

PAGES.append(Page("BOOSTTEXT", 8640, 7770, [
    P("The function of the \u201cDomestic Water Booster Pump\u201d form is to find the total "
      "dynamic head that a booster pump must add for a building fed from a street main. The "
      "pressure left at the pump suction after the street main, the tap and the service "
      "losses is subtracted from the pressure the building needs from the pump. Every "
      "pressure is given in P.S.I. and in feet of head, at 2.31 feet per P.S.I."),
    H("Project Information:"),
    B("Date, project name, project number, pump label and pump flow identify the work. They "
      "are printed on the report and saved and opened with it by the \u201cSaveAs\u201d and "
      "\u201cOpen\u201d command bars."),
    H("Project Input:"),
    B("Total Domestic Water Demand: The peak water demand of the building in G.P.M."),
    B("Pressure Available In Street Main: The lowest pressure expected in the main, in "
      "P.S.I.G., from the water utility or a flow test."),
    B("Pressure Drop at Tap to Main: 2 P.S.I. is generally acceptable."),
    B("Allowance for Future Pressure Drop in Main: Use 10 P.S.I. where the future pressure "
      "of the main is in doubt."),
    B("Height of Booster Pump above Street Main: The static lift from the main to the pump, in "
      "feet."),
    B("Pipe Size and \u2018C\u2019 Value of Water Service Piping: The nominal size of the water "
      "service in inches and its roughness factor."),
    B("Distance from Tapping to Booster Pump: The length of the water service in feet."),
    B("Friction Losses OUTSIDE Bldg: Water meter, backflow preventer, valves, filters and "
      "other devices between the main and the building, in P.S.I."),
    B("Suction Friction Losses Inside Bldg: Losses between the building wall and the pump, in "
      "P.S.I."),
    B("Backflow Preventer Friction Losses: The pressure drop of the backflow preventer on the "
      "pump suction, from the maker\u2019s data."),
    B("Highest Fixture Above Booster Pump and Longest Run of Piping in Building: The static "
      "lift to the highest fixture and the longest run of piping, in feet."),
    B("Allowance for Friction Loss in Fittings: The fittings as a percentage of the longest "
      "run."),
    B("Minimum Pressure to Operate Fixtures: The pressure the most demanding fixture needs, "
      "in P.S.I., from the fixture maker\u2019s data."),
    B("Other Known Losses, Pump Control Valve Friction Loss and Allowable Friction Loss per "
      "100\u2019 Pipe: Further losses of the system in P.S.I., the drop through the pump\u2019s "
      "control valve, and the friction rate the building piping is sized for."),
]))

PAGES.append(Page("Boosttext2", 8640, 4020, [
    H("Results:"),
    B("Pressure Entering Bldg.: The suction pressure at the pump plus the suction losses "
      "inside the building and the backflow preventer loss."),
    B("Suction Pressure at Pump: The street pressure less every loss up to the pump."),
    B("Pump Discharge Pressure: The pressure the building needs from the pump: the highest "
      "fixture, the piping friction, the fixture pressure, the other losses and the control "
      "valve."),
    B("Total Dynamic Head Required: The discharge pressure less the suction pressure."),
    B("Water Service Fluid Velocity: Keep it below about 15 feet per second for piping below "
      "ground and 8 to 10 feet per second above ground."),
    B("Water Service Friction Loss: Keep it to no more than about 10 feet of head per 100 "
      "feet; use a larger water service if it is higher."),
    B("Push \u201cEstimate Horsepower\u201d to find the brake horsepower of the pump from its "
      "flow and head."),
]))

PAGES.append(Page("strtext", 8640, 9195, [
    P("The function of the \u201cStreet Pressure Analysis\u201d form is to determine whether "
      "the pressure in the street main is enough to serve the building, or whether a booster "
      "pump is needed. The losses between the main and the most demanding fixture are "
      "subtracted from the street pressure; what is left is available for the friction loss "
      "of the building piping."),
    H("Project Information:"),
    B("Date, project number and project name identify the work. They are saved and opened "
      "with it by the \u201cSaveAs\u201d and \u201cOpen\u201d command bars."),
    H("Project Input:"),
    B("Total Domestic Water Demand: The peak water demand of the building in G.P.M."),
    B("Pressure Available In Street Main: The lowest pressure expected in the main, in "
      "P.S.I.G., from the water utility or a flow test."),
    B("Pressure Drop at Tap to Main: 2 P.S.I. is generally acceptable."),
    B("Allowance for Pressure Drop in Main: An allowance for a future drop of the pressure in "
      "the main. Where in doubt, use 10 P.S.I."),
    B("Height of Base of Riser above Street Main: The static lift from the main to the base "
      "of the riser, in feet."),
    B("Pipe Size of Proposed Street Service and \u2018C\u2019 Value: The nominal size of the "
      "water service in inches and its roughness factor."),
    B("Distance from Tapping to Base of Riser: The length of the water service in feet."),
    B("Pressure Drop through Water Meter: The drop of the meter at the peak demand, from the "
      "maker\u2019s data."),
    B("Other Service Friction Losses: Valves, strainers and other devices of the service, in "
      "P.S.I."),
    B("Backflow Preventer Friction Loss: The drop of the backflow preventer at the peak "
      "demand. Where the backflow preventer is on the discharge of a booster pump, enter zero "
      "here."),
    B("Highest Fixture above Base of Riser: The static lift to the highest fixture, in feet."),
    B("Longest Run of Piping in Building: The length of the longest run in feet."),
    B("Allowance for Fitting Losses: The fittings as a percentage of the longest run."),
    B("Minimum Pressure to Operate Fixtures: The pressure the most demanding fixture needs."),
    B("Other Known Losses in System: Any further losses, such as a water heater or a "
      "filter, in P.S.I."),
    P("Push \u201cInput Data to Booster Pump Form\u201d to carry these inputs into the "
      "\u201cDomestic Water Booster Pump\u201d form."),
]))

PAGES.append(Page("strtext2", 8640, 2580, [
    H("Results:"),
    B("Pressure Available for Pipe Friction Loss: The street pressure less every loss listed, "
      "the pressure left for the friction of the building piping."),
    B("Max. Friction Loss Rate: The pressure available spread over the longest run and its "
      "fittings, in P.S.I. per 100 feet."),
    B("A booster pump is recommended when the excess pressure available is less than 10 "
      "P.S.I. or the friction loss rate is less than 2 P.S.I. per 100 feet."),
]))
