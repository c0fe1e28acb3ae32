#pragma once
// The water softener data file: the project, the inputs, the option pair and the hardness box
// with its visibility, as frmSoftner shows them.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> softenerRecordFields(QWidget* window);
