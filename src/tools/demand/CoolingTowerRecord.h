#pragma once
// The cooling tower make-up data file: the project, the inputs, the load option and the result
// of frmCooling.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> coolingTowerRecordFields(QWidget* window);
