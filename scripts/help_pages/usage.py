# Help pages of the water softener selector and the cooling tower water demand tools. The
# daily water usage window has no help.

PAGES.append(Page("softtext", 8640, 7005, [
    P("The function of the \u201cWater Softener Selector\u201d form is to determine the "
      "capacity in grains required of a water softener system. Cold water, hot water, boiler "
      "(HVAC) and other demands may be entered separately, each with its own soft water "
      "requirement. For a duplex system each softener is sized for half of the total. The "
      "softeners are assumed to be recharged once a day. The \u201cGet Water Estimation "
      "Form\u201d command bar opens the daily water usage form, which helps to estimate the "
      "daily cold and hot water demand."),
    H("Input:"),
    B("System Type: Select Simplex for one softener or Duplex for two softeners in parallel."),
    B("Source Water Hardness: Enter the hardness of the source water in grains per gallon, "
      "as found by a water test."),
    B("CW Demand: Enter the daily cold water demand in gallons per day and the final hardness "
      "wanted for it in grains per gallon. Where cold and hot water need the same final "
      "hardness, their total may be entered in the cold water row."),
    B("HW Demand: Enter the daily hot water demand in gallons per day and the final hardness "
      "wanted for it."),
    B("Boiler Demand: Enter the daily boiler (HVAC) make-up water in gallons per day and its "
      "final hardness. Boiler make-up water is normally softened to 0 grains per gallon."),
    B("Other Demand: Enter any other daily demand in gallons per day and its final hardness."),
    H("Results:"),
    B("Total Grain Capacity Required: The capacity in grains per day that the softener system "
      "must provide. It includes 50% extra capacity (the 1.5 efficiency factor), as softener "
      "manufacturers recommend."),
    B("Grains Each Softner: For a duplex system, the capacity in grains of each of the two "
      "softeners."),
]))

PAGES.append(Page("Cooltext", 8640, 5355, [
    P("The function of the \u201cCooling Tower Water Demand\u201d form is to determine the "
      "flow required for cooling tower make-up for a stated cooling demand. An evaporation of "
      "15,000 BTUH per ton of effective cooling is assumed, to cover chiller inefficiencies "
      "and the heat of compression."),
    H("Cooling Load Data:"),
    B("Peak Cooling Load: Enter the HVAC cooling load in tons handled by the cooling tower."),
    B("System Bleed/Windage: Enter the extra make-up water for bleeding, leakage and windage as "
      "a percentage of the cooling flow. Although towers bleed about 3 or 4% on average, purge "
      "valves often flow 100% of the cooling demand when open, so 100% is suggested for the "
      "peak flow."),
    B("Hours of Building Occupancy: Select Day and Night or Day Only; the choice sets the "
      "daily consumption."),
    H("Results:"),
    B("Peak Flow: The peak make-up water flow in GPM, including the system bleed and windage."),
    B("Approx. Daily Demand: The make-up water used in a day, in gallons. It assumes an "
      "average bleed and windage loss of 4% and is an approximation only."),
]))
