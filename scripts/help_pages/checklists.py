# Help pages of the two coordination checklists (frmElec, frmHVAC): one small page each,
# set line by line so that the text fits the picture.
PAGES.append(Page("ETEXT", 8640, 2385, [
    LINES(
        "This checklist keeps a record of all devices that require electrical connections. The "
        "information is",
        "relayed to the project electrical engineer, and items are checked off as they are "
        "picked up. Add pages, as",
        "many as needed, by changing the page number at the top of the form.",
        ("item", "Check Boxes: Check once the item has been relayed to the project electrical "
                 "engineer."),
        ("item", "Device: The device that requires electrical connections."),
        ("item", "Volts: The voltage requirement of the device."),
        ("item", "Phase: The phase requirement of the device."),
        ("item", "Power: The power demand of the device, in either horsepower or watts."),
        ("item", "Location/Notes: The location of the device and other pertinent information."),
    ),
], margin_x=2.0, bullet_x=4.0, item_x=16.0))

PAGES.append(Page("MTEXT", 8640, 2145, [
    LINES(
        "This checklist keeps a record of all plumbing services required by HVAC or other "
        "mechanical equipment.",
        "Items are checked off as they are picked up on the plumbing drawings. Add pages, as "
        "many as needed, by",
        "changing the page number at the top of the form.",
        ("item", "Check Boxes: Check once the item has been picked up on the plumbing drawings."),
        ("item", "Location: Where the device requiring plumbing services is (room name, number, "
                 "etc.)."),
        ("item", "Requirement: The plumbing service required.  Demand: The demand where "
                 "applicable (water flow"),
        ("cont", "demand, pounds of steam, etc.).  Notes: Other pertinent information, such as "
                 "floor drain size."),
    ),
], margin_x=2.0, bullet_x=4.0, item_x=16.0))
