# Help pages of the general building hot water loads tool (frmheater): the first page, then
# the two pictures of the continued page.
PAGES.append(Page("Htrtext1", 9444, 8592, [
    P("The function of the \u201cGeneral Building Hot Water Loads\u201d form is to determine the "
      "energy input and the storage required of the water heaters that serve a building\u2019s "
      "general hot water fixtures. Heaters are sized by the storage method or by the "
      "instantaneous/semi-instantaneous (I/SI) method, chosen with the option buttons at the "
      "right of the form, for electric, gas-fired, oil-fired or steam-fired units."),
    H("Methods:"),
    B("Storage: The rates are hourly demands in gallons per hour (GPH) per fixture. Pressing "
      "\u201cCalculate\u201d gives the total demand, the energy input and the storage."),
    B("Instantaneous/Semi-inst.: The rates are hot water supply fixture units (HWSFU) per "
      "fixture. Press \u201cCalculate\u201d to get the total HWSFU, then turn it into gallons "
      "per minute with the green \u201cGet Hunters\u201d command bar (the modified Hunter\u2019s "
      "curve), or type the gallons per minute into the \u201cTOTAL:\u201d box. Adjust the "
      "design values and press \u201cCalculate\u201d again for the energy input."),
    B("Steam-fired I/SI heaters take the default efficiency of 98 percent; gas-fired heaters "
      "take 80 percent. Kilowatts take no efficiency: electric heaters are nearly 100 percent "
      "efficient."),
    H("General Hot Water Loads:"),
    B("Enter the number of each fixture in its box. Leave the box empty where the project has "
      "no such fixture."),
    B("The demand per fixture comes from reference sources and may be changed by selecting "
      "from the list or typing another value."),
    B("Four blank rows take further fixtures: type the fixture\u2019s name, its number and its "
      "demand per fixture."),
    H("Input Variables:"),
    B("Incoming Water Temperature: Enter the lowest temperature of the incoming cold water."),
    B("Bldg. Hot Water Temperature: Enter the temperature at which hot water is supplied to the "
      "building."),
    B("Storage Temperature: Enter the temperature at which water is stored. It sizes the "
      "storage and is not shown for the I/SI method."),
    B("Storage Factor: The ratio of storage to the maximum hourly demand. Not shown for the "
      "I/SI method."),
    B("Demand Factor: The fraction of the connected load that is expected to flow at once "
      "(1.00 for no reduction)."),
    B("Water Heater Efficiency: Enter the efficiency from the manufacturer\u2019s catalogue "
      "data. It applies to fired and steam heaters only."),
    P("Press \u201cCalculate\u201d for the results. Press \u201cContinue\u201d for an "
      "explanation of the results."),
]))

PAGES.append(Page("Htrtext2", 9444, 4008, [
    H("Results - Fired and Steam Heaters:"),
    B("Adjusted Bldg. Flow: The total hourly demand multiplied by the demand factor (storage "
      "method only)."),
    B("General Bldg. Hot Water Energy Demand: The energy input in BTUH that the building\u2019s "
      "general fixtures require of the heater at the efficiency given."),
    B("Kitchen Hot Water Energy Demand: The kitchen\u2019s total energy input. It is entered "
      "by the \u201cAdd Totals to General Hot Water Form\u201d command bar of the kitchen form, "
      "or typed."),
    B("Other Hot Water Energy Demands: Type any further energy input in BTUH."),
    B("TOTAL ENERGY DEMAND: The sum of the three energy inputs above."),
    B("Print/Preview Results: Tick to show these results on the print preview."),
]))

PAGES.append(Page("Htrtext2_2", 9450, 3315, [
    H("Results - Electric Heaters:"),
    B("General Hot Water: The electric demand in kilowatts of the building\u2019s general "
      "fixtures."),
    B("Kitchen Hot Water: The kitchen\u2019s total in kilowatts, entered by the kitchen form or "
      "typed."),
    B("Other Hot Water: Type any further electric demand in kilowatts."),
    B("TOTAL ENERGY DEMAND: The sum of the three demands above."),
    H("Storage:"),
    B("TOTAL BLDG. STO.: The building\u2019s storage in gallons at the storage temperature."),
    B("TOTAL KITCHEN STO. and OTHER STORAGE: The kitchen\u2019s storage and any further "
      "storage in gallons."),
    B("TOTAL HW STORAGE: The sum of the three storage volumes."),
]))
