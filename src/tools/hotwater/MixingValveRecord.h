#pragma once
// The mixing valve data file: the project, the inputs and results of Formmix, then whether each
// of its three bars shows.

#include "framework/DataFile.h"

#include <QList>

class QWidget;

QList<RecordField> mixingValveRecordFields(QWidget* window);
