# Help pages of the project fixture counts tool (frmFixture): the two pictures of one window.

PAGES.append(Page("Fixtext", 8640, 3225, [
    P("The function of the \u201cProject Fixture Counts\u201d form is to estimate the peak water "
      "demand and the drainage load of a facility."),
    H("Input:"),
    B("Enter the number of each kind of fixture in the project. The SFU and DFU values come "
      "from reference sources and may be revised."),
    B("Use the spare rows for fixtures that the list does not include."),
    B("Push \u201cCalculate\u201d or the Enter key."),
    B("Read the peak flow for the total supply units off the appropriate Hunter\u2019s curve and "
      "enter it in the Estimated Demand box, or push \u201cF.V.\u201d or \u201cTank\u201d."),
    B("Enter any other anticipated flows in the boxes below it."),
    B("Push \u201cCalculate\u201d or the Enter key again for the maximum gpm demand."),
]))

PAGES.append(Page("Fixtext_2", 8640, 2865, [
    H("Results:"),
    B("Total Supply Units: The sum of all supply fixture units."),
    B("Total Drainage Units: The sum of all drainage fixture units."),
    H("Flow Estimation:"),
    B("Estimated Demand: The peak flow in gpm from the Hunter\u2019s curve."),
    B("HVAC Demand, Irrigation Demand, Other Demands: Enter the further demands of the "
      "building in gpm."),
    B("Total Bldg. Water Demand: The peak estimated flow for the water system."),
]))
