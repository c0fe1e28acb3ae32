#pragma once
// The hydrant flow test data file: the project, the test readings and the results of
// frmFireflow.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> hydrantFlowRecordFields(QWidget* window);
