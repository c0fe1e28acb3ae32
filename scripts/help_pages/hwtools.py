# Help pages of the thermal expansion tank, mixing valve and expansion loop tools.

PAGES.append(Page("Thertext", 8640, 6345, [
    P("The function of the \u201cThermal Expansion Tank Sizing\u201d form is to determine the "
      "minimum size of a diaphragm type expansion tank for a domestic hot water system. The "
      "expansion of the heated water is taken from a table of net expansion factors for the "
      "cold water inlet and hot water storage temperatures."),
    H("Project Input:"),
    B("Tank Pre-charged Pressure: Enter the air pre-charge of the tank in P.S.I.G. The default "
      "value of 55 P.S.I.G. is the usual factory setting. The tank volume is smallest when the "
      "pre-charge equals the system static pressure."),
    B("System Static Pressure: Enter the water pressure at the tank when the system is cold, "
      "in P.S.I.G."),
    B("Maximum System Pressure: Enter the highest pressure allowed in the system, normally "
      "below the relief valve setting. Neither the pre-charge nor the static pressure may be "
      "equal to or greater than this pressure."),
    B("Cold Water Inlet Temperature: Select the temperature of the cold water supply to the "
      "water heater."),
    B("Hot Water Storage Temperature: Select the storage temperature of the water heater. "
      "Use values found in the drop down boxes only."),
    B("Volume of Storage Tanks: Enter the total volume of the water heaters and storage tanks "
      "in gallons."),
    B("Volume of Piping System: Enter the volume of the hot water piping in gallons. The "
      "\u201cCalculate Pipe Volume\u201d button opens a form that computes the piping volume "
      "from the lengths of pipe of each size."),
    H("Results:"),
    B("Minimum Tank Volume: The smallest total volume of expansion tank required, in gallons."),
    B("Minimum Acceptance Volume: The smallest volume of expanded water the tank must accept, "
      "in gallons. Check the acceptance volume of the tank selected against this value."),
]))

PAGES.append(Page("mixtext", 8640, 4230, [
    P("The function of the \u201cHot Water Mixing Valves\u201d form is to determine the flows "
      "of cold and hot water that a thermostatic mixing valve must receive to deliver a given "
      "flow of mixed water at a given temperature."),
    H("Input Variables:"),
    B("Cold Water Inlet Temperature: Select or enter the temperature of the cold water supply "
      "to the valve in degrees."),
    B("Hot Water Inlet Temperature: Select or enter the temperature of the hot water supply to "
      "the valve in degrees."),
    B("Mixed Water Outlet Temperature: Select or enter the temperature of the mixed water "
      "leaving the valve in degrees."),
    B("Mixed Water Flow Demand: Enter the flow of mixed water required in GPM."),
    H("Results:"),
    B("Degrees: The temperatures of the cold, hot and mixed water, as entered."),
    B("GPM: The flows of cold water and hot water into the valve and of mixed water out of "
      "it. The cold and hot flows are cut to two decimals."),
]))

PAGES.append(Page("Lintext", 8640, 4470, [
    P("The function of the \u201cLinear Expansion Loop Sizer\u201d form is to determine the "
      "linear expansion of a straight section of pipe and the size of a U-shaped expansion "
      "loop that absorbs it."),
    H("Project Input:"),
    B("Length of Pipe Section: Enter the length of the straight pipe section in feet."),
    B("Maximum Temp. Rise: Select or enter the largest change of temperature of the pipe in "
      "degrees F."),
    B("Material of Pipe: Select the pipe material; it sets the expansion coefficient and the "
      "loop constant."),
    B("Predominate Pipe Size: Select or enter the nominal size of the pipe in inches."),
    H("Results:"),
    B("Amount of Linear Expansion or Contraction: The change of length of the section in "
      "inches. Expansion greater than 1-1/2 inches is not recommended; the form then gives the "
      "maximum length of section to use instead."),
    B("Developed Length: The total length of piping in the loop required to absorb the "
      "expansion, in feet."),
    B("Loop Legs and Width: The length of each leg and the width of the loop, in feet. The "
      "leg lengths are twice the width."),
]))
