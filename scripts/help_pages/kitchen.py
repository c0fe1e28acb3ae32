# Help pages of the kitchen hot water loads tool (frmkitchen2): Kittext1, continued on
# Kittext2 by its "Continue" button.
PAGES.append(Page("Kittext1", 8640, 6756, [
    P("The function of the \u201cKitchen Hot Water Loads\u201d form is to determine the energy "
      "input and the storage required to serve the fixtures typically found in commercial "
      "kitchens. Size either storage or instantaneous/semi-instantaneous heaters, chosen with "
      "the option buttons at the right of the form; results are given for electric, gas-fired, "
      "oil-fired or steam-fired units."),
    H("Fixtures:"),
    B("Enter the number of each fixture in the blank boxes. Leave a box empty where the "
      "project has no such fixture."),
    B("The hourly demands (per minute for instantaneous/semi-instantaneous heaters) are taken "
      "from reference sources and may be changed by typing a new value. Four blank rows take "
      "further fixtures: enter a name, the number and the demand."),
    H("Input Variables:"),
    B("Incoming Water Temperature: The lowest temperature of the water entering the heater."),
    B("Kitchen Hot Water Temperature: The set point of the kitchen hot water system."),
    B("Storage Temperature: The temperature at which the water is stored, used for the "
      "storage volume."),
    B("Storage Factor: The ratio of the storage volume to the maximum hour demand. Not shown "
      "for instantaneous/semi-instantaneous heaters."),
    B("Demand Factor: The portion of the fixtures expected to be in use at the same time."),
    B("Water Heater Efficiency: From the manufacturer\u2019s catalogue data. It is not used "
      "for kilowatts, since electric heaters are nearly 100% efficient."),
    P("Push \u201cCalculate\u201d to obtain the results."),
]))

PAGES.append(Page("Kittext2", 8640, 1380, [
    H("Add Totals to General Hot Water Form:"),
    P("When the kitchen system is combined with the general building system, this button "
      "inserts the total energy and storage into the general building form. Print the kitchen "
      "form first, then finish the calculation in the general building form."),
]))
