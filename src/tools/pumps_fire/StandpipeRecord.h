#pragma once
// The standpipe friction data file: the project, the pipe and the twelve sections' boxes of
// frmStandpipe, whose section boxes are named here for the window and the record alike.

#include "framework/DataRecord.h"
#include "tools/pumps_fire/logic/standpipe_friction.h"

#include <array>

// The boxes of each section: flow, length, diameter, friction loss.
struct SectionBoxes {
    const char* flow;
    const char* length;
    const char* diameter;
    const char* loss;
};
inline constexpr std::array<SectionBoxes, standpipe::kSections> kSectionBoxes{{
    {"Text1", "Text4", "Text5", "Text6"},
    {"Text7", "Text22", "Text36", "Text50"},
    {"Text8", "Text23", "Text37", "Text51"},
    {"Text9", "Text24", "Text38", "Text52"},
    {"Text10", "Text25", "Text39", "Text53"},
    {"Text11", "Text26", "Text40", "Text54"},
    {"Text12", "Text27", "Text41", "Text55"},
    {"Text14", "Text28", "Text42", "Text56"},
    {"Text15", "Text29", "Text43", "Text57"},
    {"Text16", "Text30", "Text44", "Text58"},
    {"Text17", "Text31", "Text45", "Text59"},
    {"Text18", "Text32", "Text46", "Text60"},
}};

class StandpipeRecord : public DataRecord {
  public:
    // `window` is the frmStandpipe that owns the record.
    explicit StandpipeRecord(QWidget* window);

    static constexpr int kLength = 508;
    static constexpr int kFields = 54;
};
