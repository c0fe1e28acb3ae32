# Help pages of the hot water recirculating pump and the complex return circuit.

PAGES.append(Page("Recirctext", 8640, 6510, [
    P("The function of the \u201cHot Water Recirculating Pump Sizing\u201d form is to size the "
      "in-line pump of a hot water recirculation system with a single (simplex) return line. "
      "The heat lost by the supply piping sets the minimum flow the pump must circulate to "
      "keep the water temperature within the allowable drop; the return line, its fittings "
      "and the mixing valve set the head the pump must develop at that flow. Results are based "
      "on rigid fiberglass insulation and type \u201cL\u201d copper tube and fittings. For a "
      "branched return, push the \u201cGo to Complex Return Form\u201d command bar."),
    H("Project Information:"),
    B("Date, project number, project name and a pump label identify the work. They are saved "
      "and opened with it by the \u201cSaveAs\u201d and \u201cOpen\u201d command bars."),
    H("Supply Piping:"),
    B("Enter the total length in feet of hot water supply piping of each size, 1/2\" to 4\". "
      "Leave a size at 0 when the system has none of it."),
    H("Input Variables:"),
    B("Ambient Air Temperature: Temperature of the air around the piping in degrees F."),
    B("Hot Water Temperature: Temperature of the water leaving the heater in degrees F."),
    B("Allowable Temperature Drop: The drop in degrees F allowed between the heater and the "
      "end of the supply piping. The minimum flow is the heat loss divided by 500 times this "
      "drop."),
    B("Insulation Thickness: Select the thickness of the pipe insulation in inches, or SC-1. "
      "Choose from the list: a thickness typed in any other form is not recognised and gives "
      "no heat loss."),
    B("The heat loss of the piping found from these inputs is increased by 25% to cover the "
      "losses of the hot water branches that do not circulate."),
]))

PAGES.append(Page("Recirctext2", 8640, 4500, [
    H("Return Piping (Simplex):"),
    B("Size of Return Line: Select the nominal size of the return line; the exact inside "
      "diameter of type \u201cL\u201d copper is used. A size typed outside the list is taken "
      "as the inside diameter itself."),
    B("Length of Return Line: Enter the length of the return line in feet."),
    B("Allowance for Fittings: Enter the allowance for fittings in percent of the pipe loss."),
    B("\u201cC\u201d Value of Piping: The roughness factor of the return piping."),
    B("Mixing Valve Pressure Loss: Enter the pressure drop of the mixing valve in PSI from the "
      "valve maker\u2019s data. It is added to the head at 2.31 feet per PSI."),
    H("Results:"),
    B("System Heat Loss and Minimum Flow Required: The heat loss of the supply piping and the "
      "flow needed to hold the allowable temperature drop."),
    B("Minimum Head Required: Friction head of the return line and its fittings plus the "
      "mixing valve at the minimum flow. Velocity and friction loss rate are also given."),
    B("Selected Flow: Enter the flow of the pump you select to see its head, velocity and "
      "friction loss rate. The friction loss rate of the return should not exceed 10 feet of "
      "head per 100 feet; use a larger return line if it does."),
]))

PAGES.append(Page("Complextext", 8640, 4425, [
    P("The function of the \u201cComplex Return Circuit\u201d form is to find the friction "
      "head of the primary return line of a hot water recirculation system with branched "
      "returns. Take the most distant return branch as the primary line, and every other "
      "return line as a branch of it."),
    H("Input:"),
    B("Work out the flows of the sub-branches separately, with one-half G.P.M. as the minimum "
      "in any branch."),
    B("For each section of the primary line, enter its length in feet, the total flow through "
      "it in G.P.M. and the proposed pipe size. Up to fourteen sections may be entered."),
    B("Pipe C-Factor and Allowance for Fittings: The roughness of the piping and the "
      "allowance for fittings in percent."),
    B("Mixing Valve Pressure Loss: Enter the pressure drop of the mixing valve in PSI from the "
      "valve maker\u2019s data."),
    H("Results:"),
    B("Push \u201cCalculate\u201d. Where the friction loss rate of a section lies above 5 to 10 "
      "feet per 100 feet, enlarge that section by one pipe size and calculate again until "
      "every section lies within the range."),
    B("Total Friction Loss: The sum of the sections\u2019 friction losses and the mixing valve "
      "loss. It is the minimum dynamic head of the hot water circulating pump."),
]))
