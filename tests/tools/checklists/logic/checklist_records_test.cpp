/*
 * Checks the electrical and HVAC checklist record tables. Each must sum to its declared record
 * length and hold its expected field count, 94 and 79, with no control named twice. Each must also
 * have exactly 15 check-box fields, all of them at the end.
 */
#include "tools/checklists/logic/checklist_records.h"

#include <gtest/gtest.h>

#include <set>

TEST(ChecklistRecords, DeclaredLengthsAndOneFieldPerControl) {
    struct Case {
        const std::vector<checklist::Field>& fields;
        int length;
        std::size_t count;
    };
    for (const Case& c : {Case{checklist::elecRecord(), checklist::kElecRecordLength, 94},
                          Case{checklist::hvacRecord(), checklist::kHvacRecordLength, 79}}) {
        EXPECT_EQ(checklist::recordLength(c.fields), c.length);
        EXPECT_EQ(c.fields.size(), c.count);
        std::set<std::string> names;
        int checks = 0;
        for (const checklist::Field& f : c.fields) {
            names.insert(f.control);
            checks += f.check ? 1 : 0;
        }
        EXPECT_EQ(names.size(), c.count);
        EXPECT_EQ(checks, 15);
        // The check boxes close the record.
        for (std::size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(c.fields[i].check, i >= c.count - 15) << i;
    }
}
