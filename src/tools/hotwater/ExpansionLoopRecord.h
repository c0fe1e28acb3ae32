#pragma once
// The expansion loop data file: the project, the inputs and the results of frmExpand.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> expansionLoopRecordFields(QWidget* window);
