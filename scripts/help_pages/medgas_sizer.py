# Help pages of the medical gases pipe sizer (frmMed): the first page, with its "Continue"
# button, covers the gas and the inputs; the second the flow calculator panel and the results.
PAGES.append(Page("Medtext1", 8640, 6540, [
    P("The function of the \u201cMedical Gases Pipe Sizer\u201d form is to determine the "
      "minimum pipe diameter required for medical gas piping, by type of gas. Flows are in "
      "liters per minute (LPM) or standard cubic feet per minute (SCFM), as the gas selected "
      "requires. The flow of each section is taken from the flow calculator on the form, or "
      "typed in with the calculator turned off. " + TABULATION_WARNING),
    H("Medical Gas:"),
    B("Select the gas to be piped. Flows of oxygen and nitrous oxide are in LPM; those of "
      "compressed air, nitrogen and carbon dioxide in SCFM."),
    B("To size medical vacuum (or WAGD) piping, use the button beside the vacuum option. It "
      "changes the input area for vacuum: the loss and the vacuum pressure setting are entered "
      "in inches of mercury, and the flow is in SCFM."),
    H("Input:"),
    B("Longest Run of Piping: Enter the longest run of piping in the system (from the source "
      "to the most distant point). This is the actual distance."),
    B("Allowance for Fittings: Enter percent of additional friction loss due to fittings."),
    B("Maximum Pressure Loss: Enter the maximum pressure loss allowable in PSI, or the maximum "
      "vacuum loss in inches of mercury for vacuum piping."),
    B("Regulator Outlet Pressure: Enter the regulator outlet pressure in PSIG, or the vacuum "
      "pressure setting in inches of mercury for vacuum piping."),
    B("Additional Gas Flow: With the flow calculator turned off, enter the additional (or "
      "first) gas flow of the section."),
    B("Simultaneous Use Factor: With the flow calculator turned off, enter the percent of the "
      "additional flow in use at one time (positive-pressure gases)."),
]))

PAGES.append(Page("Medtext2", 9360, 5235, [
    H("Flow Calculator:"),
    B("The flow calculator on the form totals the flow of a section. It is turned off with its "
      "\u201cClose Calc.\u201d command bar; the additional gas flow and use factor boxes are then "
      "used instead."),
    B("Outlets, Flow/Outlet and Usage Factor: Enter the number of outlets of one type, the flow "
      "of each outlet and the percent of them in use at one time, then push \u201cCalculate flow "
      "for section\u201d. Repeat for each group of outlets on the section, then push "
      "\u201cCalculate\u201d to carry the total into the additional gas flow of the section and "
      "size the pipe."),
    H("Results:"),
    B("Section Number: Automatically assigned to each section by the program."),
    B("Total Flow in Section: Total of inputted flows and, therefore, flow through the section "
      "of pipe under consideration."),
    B("Required Pipe Size: Minimum pipe size required for the given flow."),
    B("Velocity: Gas velocity in feet per minute. The program limits the velocity to 5000 feet "
      "per minute for vacuum piping and 4000 feet per minute for all other gases by increasing "
      "the pipe size."),
    B("Percent Loaded: This value is based on flow or velocity, whichever has the greater "
      "percent of maximum."),
]))
