#pragma once
// The fire pump data file: the project, the inputs and the results of frmFPump.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> firePumpRecordFields(QWidget* window);
