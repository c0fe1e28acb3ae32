#pragma once
// The daily water usage data file: the project, then row by row the quantity, CW, HW and TOTAL
// WTR boxes of Usage.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> dailyUsageRecordFields(QWidget* window);
