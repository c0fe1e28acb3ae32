# Help page of the gas piping sizer (frmGas): one page, set line by line as the form's
# picture breaks it.
PAGES.append(Page("Gastext", 8640, 10425, [
    LINES(
        "The function of the \u201cGas Piping Sizer\u201d form is to determine the minimum pipe "
        "diameter required for a",
        "given flow. This form has a tabulation form that automatically records and displays "
        "inputs and totals for",
        "each section. The tabulation form can be viewed by pushing the \u201cShow Tabulation "
        "Form\u201d command bar.",
        "DO NOT CLOSE THIS FORM, ONCE VIEWED, UNTIL FINISHED. Otherwise, results will be lost.",
        "Minimize and maximize form instead.",
    ),
    LINES(
        ("head", "Pressure Range:"),
        ("item", "Low Pressure: Click this option button to calculate low-pressure gas systems."),
        ("item", "High Pressure: Click this option button to calculate medium and high-pressure "
                 "gas systems."),
    ),
    LINES(
        ("head", "Input:"),
        ("item", "Longest Run of Piping: Enter the longest run of piping in the facility (from "
                 "the outlet of the gas"),
        ("cont", "meter/regulator to the most distant point.)  This is the actual distance."),
        ("item", "Allowance for Fittings: Enter percent of additional friction loss due to "
                 "fittings"),
        ("item", "Maximum Pressure Loss: Enter the maximum pressure loss allowable in PSI or "
                 "inches water column"),
        ("cont", "depending on the pressure of the system. The calculator will interpret the "
                 "number as inches of water if"),
        ("cont", "the \u201cLow Pressure\u201d option button is selected and PSI if the "
                 "\u201cHigh Pressure\u201d button is selected."),
        ("item", "Specific Gravity: Enter the gas\u2019 specific gravity. The value for natural "
                 "gas is approximately 0.65, liquid"),
        ("cont", "petroleum (LP) gas approximately 1.54."),
        ("item", "Regulator Outlet Pressure: Enter the outlet pressure in either inches water "
                 "column (low-pressure system)"),
        ("cont", "of PSI (high-pressure system). Ignore this box if working with a "
                 "low-pressure system."),
        ("item", "New Gas Load on Section: Enter additional (or first) gas load on pipe section "
                 "in cubic feet per hour."),
        ("item", "Maximum Velocity: If  the velocity calculated exceeds this value, the program "
                 "will increase the pipe"),
        ("cont", "diameter by one pipe size and recalculate until satisfied. The default values "
                 "are common maximums for"),
        ("cont", "the pipe material chosen."),
    ),
    LINES(
        ("head", "Results:"),
        ("item", "Section Number: Automatically assigned to each section."),
        ("item", "Total Flow in Section: Total of inputted flows and, therefore, flow through "
                 "section of pipe under"),
        ("cont", "consideration."),
        ("item", "Required Pipe Size: Minimum pipe size required for given flow."),
        ("item", "Percent Loaded: This value is based on flow or velocity, whichever has greater "
                 "percent of maximum"),
        ("item", "Velocity: Gas velocity calculated for given flow."),
    ),
], margin_x=2.0, bullet_x=4.0, item_x=16.0))
