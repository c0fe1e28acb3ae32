#include "framework/HelpWindow.h"

#include "framework/ScreenFit.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSvgWidget>

#include <array>

namespace {

enum class Border { Fixed, FixedCentred, Sizable };

// One picture of a page: where it stands in the client area and its own size, in twips.
struct Picture {
    int left = 0, top = 0, width = 0, height = 0;
    bool present() const { return width > 0; }
};

struct ContinueButton {
    const char* caption = nullptr; // nullptr: the member has no second page
    int left = 0, top = 0, width = 0;
    const char* next = nullptr;
};

struct Member {
    const char* name;
    const char* caption;
    Picture image1;
    Picture image2;
    int clientWidth, clientHeight;
    Border border;
    ContinueButton button;
};

constexpr int kButtonHeight = 375;

// clang-format off
const std::array<Member, 34> kMembers{{
    {"BOOSTTEXT", "Domestic Water Booster Pump Help", {120, 120, 8640, 7770}, {}, 9585, 8880, Border::Fixed,
     {"Continue", 8160, 8400, 1215, "Boosttext2"}},
    {"Boosttext2", "Domestic Water Booster Pump Help (continued)", {480, 240, 8640, 4020}, {}, 9585, 4470, Border::FixedCentred, {}},
    {"Complextext", "Complex Return Help Form", {480, 120, 8640, 4425}, {}, 9585, 4605, Border::Fixed, {}},
    {"Cooltext", "Cooling Tower Water Demand Help Form", {480, 240, 8640, 5355}, {}, 9585, 5610, Border::Fixed, {}},
    {"ETEXT", "Electrical Checklist Help Form", {240, 120, 8640, 2385}, {}, 8925, 2655, Border::Fixed, {}},
    {"esttext", "Storm Sewer Pipe Sizer Form", {120, 120, 8640, 5460}, {}, 9585, 5640, Border::Fixed, {}},
    {"Firetext", "Fire Booster Pump Sizing Help Form", {480, 240, 8640, 8235}, {}, 9585, 9825, Border::Fixed,
     {"Continue", 7920, 9240, 1215, "Firetext2"}},
    {"Firetext2", "Fire Booster Pump Sizing Help Form (continued)", {360, 120, 8640, 9705}, {}, 9585, 9420, Border::Fixed, {}},
    {"Fixtext", "Project Fixture Counts Help Form", {360, 0, 8640, 3225}, {360, 3600, 8640, 2865}, 9585, 6660, Border::Fixed, {}},
    {"Gastext", "Gas Piping Sizer Help Form", {120, 120, 8640, 10425}, {}, 9585, 10650, Border::Fixed, {}},
    {"Htrtext1", "General Building Hot Water Loads Help Form", {120, 120, 9444, 8592}, {}, 9645, 8760, Border::Fixed,
     {"Continue", 7920, 8040, 1215, "Htrtext2"}},
    {"Htrtext2", "Building Water Heater Loads Help Form (continued)", {120, 120, 9444, 4008}, {120, 4320, 9450, 3315}, 9585, 7815, Border::Fixed, {}},
    {"Hydranttext", "Fire Hydrant Flow Analyis Help Form", {360, 120, 8640, 8685}, {}, 9585, 8760, Border::Fixed, {}},
    {"Kittext1", "Kitchen Hot Water Loads Help Form", {120, 120, 8640, 6756}, {}, 9585, 8220, Border::Fixed,
     {"Continue", 8280, 7800, 1215, "Kittext2"}},
    {"Kittext2", "Kitchen Hot Water Loads Help Form (continued)", {480, 120, 8640, 1380}, {}, 9585, 6390, Border::Fixed, {}},
    {"Lintext", "Linear Expansion Loop Sizer Help Form", {600, 240, 8640, 4470}, {}, 9585, 4590, Border::Fixed, {}},
    {"Medtext1", "Medical Gases Pipe Sizer Help Form", {360, 240, 8640, 6540}, {}, 9585, 7305, Border::Fixed,
     {"Continue", 7680, 6720, 1095, "Medtext2"}},
    {"Medtext2", "Medical Gases Pipe Sizer Help Form (continued)", {240, 120, 9360, 5235}, {}, 9600, 5775, Border::Fixed, {}},
    {"mixtext", "Hot Water Mixing Valve Help Form", {480, 120, 8640, 4230}, {}, 9600, 4530, Border::Fixed, {}},
    {"MTEXT", "HVAC Checklist Help Form", {480, 120, 8640, 2145}, {}, 9240, 2370, Border::Fixed, {}},
    {"Recirctext", "Hot Water Recirculation Pump Sizing Help Form", {120, 120, 8640, 6510}, {}, 9585, 7125, Border::Fixed,
     {"Continued", 8160, 6600, 1095, "Recirctext2"}},
    {"Recirctext2", "Hot Water Recirc. Pump Help Form (continued)", {360, 0, 8640, 4500}, {}, 9585, 4500, Border::Fixed, {}},
    {"Rooftext", "Interior Roof Drainage Pipe Sizer Help Form", {120, 120, 9360, 6390}, {}, 9585, 6405, Border::Fixed, {}},
    {"Santext", "Sanitary Building Drain Sizer Help Form", {600, 120, 8640, 5835}, {}, 9585, 6195, Border::Fixed, {}},
    {"Sewgtext", "Sewage Lift Pump Help Form", {480, 120, 8640, 8010}, {}, 9585, 8445, Border::Fixed, {}},
    {"softtext", "Water Softener Help Form", {480, 480, 8640, 7005}, {}, 9585, 7980, Border::Fixed, {}},
    {"Standtext", "Standpipe Friction Loss Calculator Help Form", {360, 120, 8640, 3705}, {}, 9585, 3960, Border::Fixed, {}},
    {"strtext", "Street Pressure Analysis Help Form", {360, 120, 8640, 9195}, {}, 9585, 10095, Border::Fixed,
     {"Continue", 7080, 9480, 1335, "strtext2"}},
    {"strtext2", "Street Pressure Analysis Help Form (continued)", {120, 0, 8640, 2580}, {}, 9585, 2775, Border::FixedCentred, {}},
    {"Sumptext", "Sump Pump Help Form", {360, 240, 8640, 4005}, {360, 4440, 8640, 3285}, 9585, 7680, Border::Fixed, {}},
    {"Szrtext", "Water Pipe Sizer Help Form", {120, 120, 8640, 6165}, {}, 9585, 6465, Border::Fixed, {}},
    {"Thertext", "Thermal Expansion Tank Sizing Help  Form", {360, 120, 8640, 6345}, {}, 9585, 6570, Border::Fixed, {}},
    {"velocitytext", "Velocity/Friction Loss Help Form", {360, 120, 8640, 5175}, {}, 9120, 5730, Border::Sizable, {}},
    {"frmMedAddText", "Medical Gas Flow Help Form", {120, 120, 8640, 4905}, {}, 9210, 4740, Border::Fixed, {}},
}};
// clang-format on

const Member* findMember(const QString& name) {
    for (const Member& m : kMembers)
        if (name == QLatin1String(m.name)) return &m;
    return nullptr;
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The picture at its own size; what lies beyond the client area is cut off by the window.
// A page that has not been typeset yet leaves an empty area of the same size.
void addPicture(QWidget* window, const QString& objectName, const Picture& p,
                const QString& resource) {
    auto* picture = new QSvgWidget(window);
    picture->setObjectName(objectName);
    picture->setFocusPolicy(Qt::NoFocus);
    if (QFile::exists(resource)) picture->load(resource);
    picture->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
}

} // namespace

HelpWindow::HelpWindow(const QString& name) : QWidget(nullptr, Qt::Window) {
    setObjectName(name);
    setWindowIcon(programIcon());
    const Member* m = findMember(name);
    if (!m) return;

    setWindowTitle(QString::fromLatin1(m->caption));

    QPushButton* next = nullptr;
    if (m->button.caption) {
        // Created first so that it is first (and only) in the tab order.
        next = new QPushButton(QString::fromLatin1(m->button.caption), this);
        next->setObjectName(QStringLiteral("Command1"));
        next->setGeometry(twipsRect(m->button.left, m->button.top, m->button.width, kButtonHeight));
        const QString nextName = QString::fromLatin1(m->button.next);
        connect(next, &QPushButton::clicked, this, [nextName] { showHelp(nextName); });
    }

    addPicture(this, QStringLiteral("Image1"), m->image1,
               QStringLiteral(":/help/%1.svg").arg(name));
    if (m->image2.present())
        addPicture(this, QStringLiteral("Image2"), m->image2,
                   QStringLiteral(":/help/%1_2.svg").arg(name));
    // On some first pages the picture reaches below the top of the button: the button stays
    // in front, as a button always does over a picture.
    if (next) next->raise();

    const QSize client(tw(m->clientWidth), tw(m->clientHeight));
    if (m->border == Border::Sizable) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(client);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setFixedSize(client);
    }
    if (m->border == Border::FixedCentred) {
        centreOnScreen(this, true);
    }
}

void showHelp(const QString& name) {
    // A name outside the family would give an empty window: nothing is shown instead.
    if (!findMember(name)) return;
    Windows::show(Windows::get(name, [name] { return new HelpWindow(name); }));
}

QStringList helpWindowNames() {
    QStringList names;
    names.reserve(int(kMembers.size()));
    for (const Member& m : kMembers)
        names << QString::fromLatin1(m.name);
    return names;
}
