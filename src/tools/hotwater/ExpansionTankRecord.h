#pragma once
// The thermal expansion tank data file: the project, the inputs and the results of thermal.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> expansionTankRecordFields(QWidget* window);
