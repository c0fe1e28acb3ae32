#pragma once
// The medical gas flow charts: for one gas, which rooms, beds or outlets belong to each
// category that the flow calculator counts. Three charts are pictures (Image1), four are
// fixed text in a box that the user may type into (Text1); each window prints itself.

#include "framework/ToolWindow.h"

class GasFlowChart : public ToolWindow {
    Q_OBJECT
  public:
    // A picture chart: resources/charts/<name>.svg.
    struct Picture {
        const char* name;
    };
    // A text chart: the title, the head line and the row, columns apart by three tabs.
    struct Lines {
        const char* title;
        const char* category; // the head of the first column, as the chart spells it
    };
    explicit GasFlowChart(Picture picture);
    explicit GasFlowChart(Lines lines);

  private:
    void addPrintButton(int right, int top);
};

// One class per chart, so that each exists once.
class OXYGASFLOW : public GasFlowChart {
    Q_OBJECT
  public:
    OXYGASFLOW();
};
class AirGasFlow : public GasFlowChart {
    Q_OBJECT
  public:
    AirGasFlow();
};
class VacGasFlow : public GasFlowChart {
    Q_OBJECT
  public:
    VacGasFlow();
};
class NitroxGasFlow : public GasFlowChart {
    Q_OBJECT
  public:
    NitroxGasFlow();
};
class NitrogenGasFlow : public GasFlowChart {
    Q_OBJECT
  public:
    NitrogenGasFlow();
};
class CarbonGasFlow : public GasFlowChart {
    Q_OBJECT
  public:
    CarbonGasFlow();
};
class WAGDGasFlow : public GasFlowChart {
    Q_OBJECT
  public:
    WAGDGasFlow();
};
