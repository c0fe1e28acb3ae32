# Help page of the medical gas flow calculator (frmMEDADD): one page.
PAGES.append(Page("frmMedAddText", 8640, 4905, [
    P("The function of the \u201cMedical Gas Flow Calculator\u201d is to determine the gas flow "
      "in a section of medical gas piping, or the total demand of a whole system. The flow is "
      "the sum over the types of outlets, each type a function of its flow and its probability "
      "of use."),
    H("Gas Type:"),
    B("Select the gas. WAGD may be sized as a system of its own (\u201cWAGD\u201d) or as part "
      "of the medical vacuum system (\u201cMed. Vacuum/WAGD\u201d); WAGD inlets are taken to "
      "work at the pressure of the vacuum system."),
    H("Input:"),
    B("Outlets, Rooms or Beds: Enter the number in each category. Push \u201cGet Chart\u201d "
      "to see which outlet types belong to each category."),
    B("Operating Rm. Flow: Shown only with the vacuum option. Enter the flow per operating "
      "room in SCFM."),
    B("Satisfactory Performance Probability (SPP): Applies only to outlet types with use "
      "factors below 100%. The 95% choice means a 5% probability that the flow in the pipe "
      "exceeds the design flow."),
    H("Results:"),
    B("Total Flow: The total maximum flow, in LPM or SCFM."),
]))
