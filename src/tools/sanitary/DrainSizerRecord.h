#pragma once
// The drain sizer data file: the sizer's fields, the tabulation window's project fields, the
// last two slope options, then the grid's rows 1 to 29, column by column.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> drainSizerRecordFields(QWidget* sizer);
