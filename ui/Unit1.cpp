#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <utility>

#include "assets/ApplicationIcon.h"
#include "assets/PictureSet.h"
#include "assets/RasterImage.h"
#include "simulation/Controls.h"
#include "ui/DisplayFormat.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/GroupBox.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"

namespace relcam {

namespace {

const QString kWindowCaption = QStringLiteral("Wie sehen relativistische Bewegungen aus?");
// The stored text of the speed display: the start speed 0.80 as written
// down, not yet in the user's locale.
const QString kInitialSpeedText = QStringLiteral("0,8");

// Metric-close stand-ins where the layout's font is not installed; the
// positions and sizes of the layout assume its metrics.
const QStringList kFontSubstitutes = {QStringLiteral("Microsoft Sans Serif"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};

enum class Weight { kNormal, kBold };

QFont FormFont(int pixelSize, Weight weight = Weight::kNormal) {
    QFont font(QString::fromLatin1(layout::kFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(weight == Weight::kBold);
    return font;
}

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

// Every control carries its member's name as its object name.
template <typename Widget>
Widget* Named(Widget* widget, QStringView name) {
    widget->setObjectName(name.toString());
    return widget;
}

// A panel with its default raised bevel and no caption.
QFrame* CreatePanel(QWidget* parent, QStringView name, const QRect& geometry, QRgb colour) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    SetColour(*panel, QPalette::Window, colour);
    panel->setAutoFillBackground(true);
    return panel;
}

QPushButton* CreateButton(QWidget* parent, QStringView name, const QString& caption,
                          const QRect& geometry, int pixelSize) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    button->setFont(FormFont(pixelSize, Weight::kBold));
    // Return does not click a button that lacks the focus.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* CreateRadioButton(QWidget* parent, QStringView name, const QString& caption,
                                const QRect& geometry, QStyle* style) {
    auto* radioButton = Named(new QRadioButton(caption, parent), name);
    radioButton->setStyle(style);
    radioButton->setGeometry(geometry);
    return radioButton;
}

struct ScrollRange {
    int minimum;
    int maximum;
    int position;
};

QScrollBar* CreateScrollBar(QWidget* parent, QStringView name, const QRect& geometry,
                            const ScrollRange& range) {
    auto* scrollBar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    scrollBar->setGeometry(geometry);
    scrollBar->setRange(range.minimum, range.maximum);
    scrollBar->setValue(range.position);
    scrollBar->setSingleStep(layout::kSmallStep);
    scrollBar->setPageStep(layout::kLargeStep);
    // Reachable with the tab key and movable with the arrow keys.
    scrollBar->setFocusPolicy(Qt::StrongFocus);
    // The arrows take the text colour; a group box's white captions would
    // make them vanish on the light buttons.
    SetColour(*scrollBar, QPalette::WindowText,
              QApplication::palette().color(QPalette::WindowText).rgb());
    return scrollBar;
}

// A read-only, flat value display in the small black font.
QLineEdit* CreateValueDisplay(QWidget* parent, QStringView name, const QString& text) {
    auto* edit = Named(new QLineEdit(text, parent), name);
    edit->setGeometry(layout::kSettingEdit);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFont(FormFont(layout::kSmallFontPixels));
    SetColour(*edit, QPalette::Text, layout::kBlack);
    return edit;
}

QLabel* CreateLabel(QWidget* parent, QStringView name, const QString& caption,
                    const QRect& geometry) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setGeometry(geometry);
    label->setFont(FormFont(layout::kLargeFontPixels));
    return label;
}

GroupBox* CreateGroupBox(QWidget* parent, QStringView name, const QString& caption,
                         const QRect& geometry) {
    auto* groupBox = Named(new GroupBox(caption, parent, layout::kGroupCaptionLeft), name);
    groupBox->setGeometry(geometry);
    groupBox->setFont(FormFont(layout::kLargeFontPixels));
    SetColour(*groupBox, QPalette::Window, layout::kPanelGrey);
    SetColour(*groupBox, QPalette::WindowText, layout::kWhite);
    groupBox->setAutoFillBackground(true);
    return groupBox;
}

PictureBox* CreatePictureBox(QWidget* parent, QStringView name, const QRect& geometry,
                             Raster picture) {
    auto* pictureBox = Named(new PictureBox(parent), name);
    pictureBox->setGeometry(geometry);
    pictureBox->SetPicture(std::move(picture));
    return pictureBox;
}

// A radio button's handler runs when the button becomes checked, by a
// click or the arrow keys; clicking the checked button runs nothing.
void ConnectCheck(QRadioButton* radioButton, TForm1* form, void (TForm1::*handler)()) {
    QObject::connect(radioButton, &QRadioButton::toggled, form, [form, handler](bool checked) {
        if (checked) {
            (form->*handler)();
        }
    });
}

}  // namespace

TForm1::TForm1(std::chrono::nanoseconds framePeriod, QWidget* parent)
    : QWidget(parent), framePeriod_(framePeriod) {
    QFont::insertSubstitutions(QString::fromLatin1(layout::kFontFamily), kFontSubstitutes);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowCaption);
    setWindowIcon(ApplicationIcon());
    setGeometry(layout::kForm);
    SetColour(*this, QPalette::Window, layout::kDarkGrey);
    setFont(FormFont(layout::kSmallFontPixels));

    style_ = new FormStyle(this);
    CreateControls();
    SetTabOrder();
    view_.emplace(FormSimulationView::Controls{ScrollBar1, ScrollBar2, ScrollBar3, Image2, Button3,
                                               Button4, PaintBox1});
    FormCreate();
    ConnectHandlers();
}

TForm1::~TForm1() = default;

const SimulationState& TForm1::State() const {
    return simulation_->State();
}

const Raster& TForm1::FrameBitmap() const {
    return simulation_->FrameBitmap();
}

const ComputedFrame& TForm1::LastComputedFrame() const {
    return simulation_->LastComputedFrame();
}

bool TForm1::IsRunning() const {
    return simulation_->IsRunning();
}

void TForm1::CreateControls() {
    PictureSet pictures = PictureSet::LoadEmbedded();
    Image3 = CreatePictureBox(this, u"Image3", layout::kImage3, pictures.bike);
    Image4 = CreatePictureBox(this, u"Image4", layout::kImage4, std::move(pictures.car));
    Image5 = CreatePictureBox(this, u"Image5", layout::kImage5, std::move(pictures.rodsVertical));
    Image6 = CreatePictureBox(this, u"Image6", layout::kImage6, std::move(pictures.ufo));
    Image7 = CreatePictureBox(this, u"Image7", layout::kImage7, std::move(pictures.rodsHorizontal));
    for (PictureBox* holder : {Image3, Image4, Image5, Image6, Image7}) {
        holder->hide();
    }

    CreateCommandPanel();

    ScrollBox1 = Named(new QScrollArea(this), u"ScrollBox1");
    auto* frameArea = new QWidget;
    frameArea->resize(layout::kFrameArea.size());
    Image1 =
        CreatePictureBox(frameArea, u"Image1", layout::kFrameArea, std::move(pictures.background));
    PaintBox1 = Named(new PaintBox(frameArea), u"PaintBox1");
    CreateFrameView(frameArea);

    Panel6 = CreatePanel(this, u"Panel6", layout::kPanel6, layout::kWhite);
    Image2 = CreatePictureBox(Panel6, u"Image2", layout::kImage2, std::move(pictures.bike));
    CreateRestView();

    CreateSettings();
    CreateManualShiftPanel();

    Panel1 = CreatePanel(this, u"Panel1", layout::kPanel1, layout::kDarkGrey);
    Image8 = CreatePictureBox(Panel1, u"Image8", layout::kImage8, std::move(pictures.info));
    CreateInfoPanel();
}

void TForm1::CreateCommandPanel() {
    Panel5 = CreatePanel(this, u"Panel5", layout::kPanel5, layout::kPanelGrey);
    const auto place = [](QPoint position) { return QRect(position, layout::kCommandButtonSize); };
    const int size = layout::kLargeFontPixels;
    Button1 =
        CreateButton(Panel5, u"Button1", QStringLiteral("Start"), place(layout::kButton1), size);
    Button4 =
        CreateButton(Panel5, u"Button4", QStringLiteral("Weiter"), place(layout::kButton4), size);
    Button4->hide();
    Button3 =
        CreateButton(Panel5, u"Button3", QStringLiteral("Pause"), place(layout::kButton3), size);
    Button5 =
        CreateButton(Panel5, u"Button5", QStringLiteral("Reset"), place(layout::kButton5), size);
    Button2 =
        CreateButton(Panel5, u"Button2", QStringLiteral("Ende"), place(layout::kButton2), size);
    Button6 =
        CreateButton(Panel5, u"Button6", QStringLiteral("Info"), place(layout::kButton6), size);
}

void TForm1::CreateFrameView(QWidget* frameArea) {
    ScrollBox1->setGeometry(layout::kScrollBox1);
    SetColour(*ScrollBox1, QPalette::Window, layout::kGray);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    // The 300 rows always fit; only the 1500 columns scroll.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->horizontalScrollBar()->setTracking(true);
    PaintBox1->setGeometry(layout::kFrameArea);
    ScrollBox1->setWidget(frameArea);
}

void TForm1::CreateRestView() {
    Shape1 = Named(new Shape(Panel6, Shape::Style{layout::kShapePenWidth, QColor(layout::kBlack),
                                                  QColor(layout::kWhite)}),
                   u"Shape1");
    Shape1->setGeometry(layout::kShape1);
    Label5 = CreateLabel(Panel6, u"Label5", QStringLiteral("Kamera"), layout::kLabel5);
}

void TForm1::CreateSettings() {
    GroupBox1 =
        CreateGroupBox(this, u"GroupBox1", QStringLiteral(" Bildauswahl "), layout::kGroupBox1);
    RadioButton1 = CreateRadioButton(GroupBox1, u"RadioButton1", QStringLiteral("Velnors Bike"),
                                     layout::kRadioButton1, style_);
    RadioButton1->setChecked(true);
    RadioButton2 = CreateRadioButton(GroupBox1, u"RadioButton2", QStringLiteral("Auto"),
                                     layout::kRadioButton2, style_);
    RadioButton8 = CreateRadioButton(GroupBox1, u"RadioButton8", QStringLiteral("Stäbe (vert.)"),
                                     layout::kRadioButton8, style_);
    RadioButton9 = CreateRadioButton(GroupBox1, u"RadioButton9", QStringLiteral("Ufo"),
                                     layout::kRadioButton9, style_);
    RadioButton10 = CreateRadioButton(GroupBox1, u"RadioButton10", QStringLiteral("Stäbe (hori.)"),
                                      layout::kRadioButton10, style_);

    GroupBox2 = CreateGroupBox(this, u"GroupBox2", QStringLiteral(" Geschwindigkeit  v/c  "),
                               layout::kGroupBox2);
    ScrollBar1 = CreateScrollBar(
        GroupBox2, u"ScrollBar1", layout::kSettingScrollBar,
        ScrollRange{controls::kSpeedMinimum, controls::kSpeedMaximum, controls::kSpeedInitial});
    Edit1 = CreateValueDisplay(GroupBox2, u"Edit1", kInitialSpeedText);

    GroupBox3 = CreateGroupBox(this, u"GroupBox3", QStringLiteral(" Abstand zur Kamera  (Pixel)  "),
                               layout::kGroupBox3);
    ScrollBar2 = CreateScrollBar(
        GroupBox3, u"ScrollBar2", layout::kSettingScrollBar,
        ScrollRange{controls::kDistanceMinimum, controls::kDistanceMaximum, controls::kDistanceInitial});
    Edit2 = CreateValueDisplay(GroupBox3, u"Edit2",
                               DisplayFormat::DistanceText(controls::kDistanceInitial));

    GroupBox4 = CreateGroupBox(this, u"GroupBox4", QStringLiteral(" Schrittweite  (Pixel)  "),
                               layout::kGroupBox4);
    const auto place = [](QPoint position) { return QRect(position, layout::kStepButtonSize); };
    RadioButton3 = CreateRadioButton(GroupBox4, u"RadioButton3", QStringLiteral("1"),
                                     place(layout::kRadioButton3), style_);
    RadioButton4 = CreateRadioButton(GroupBox4, u"RadioButton4", QStringLiteral("2"),
                                     place(layout::kRadioButton4), style_);
    RadioButton5 = CreateRadioButton(GroupBox4, u"RadioButton5", QStringLiteral("5"),
                                     place(layout::kRadioButton5), style_);
    RadioButton6 = CreateRadioButton(GroupBox4, u"RadioButton6", QStringLiteral("10"),
                                     place(layout::kRadioButton6), style_);
    RadioButton6->setChecked(true);
    RadioButton7 = CreateRadioButton(GroupBox4, u"RadioButton7", QStringLiteral("20"),
                                     place(layout::kRadioButton7), style_);
}

void TForm1::CreateManualShiftPanel() {
    Panel2 = CreatePanel(this, u"Panel2", layout::kPanel2, layout::kPanelGrey);
    Label2 = CreateLabel(Panel2, u"Label2", QStringLiteral("Objekt manuell verschieben"),
                         layout::kLabel2);
    SetColour(*Label2, QPalette::WindowText, layout::kWhite);
    Button8 = CreateButton(Panel2, u"Button8", QStringLiteral("Bild berechnen"), layout::kButton8,
                           layout::kLargeFontPixels);
    SetColour(*Button8, QPalette::ButtonText, layout::kBlack);
    ScrollBar3 = CreateScrollBar(
        Panel2, u"ScrollBar3", layout::kScrollBar3,
        ScrollRange{controls::kShiftMinimum, controls::kShiftMaximum, controls::kShiftInitial});
}

void TForm1::CreateInfoPanel() {
    Label1 = CreateLabel(Panel1, u"Label1", QStringLiteral("Orvandel, 2020"), layout::kLabel1);
    SetColour(*Label1, QPalette::WindowText, layout::kWhite);
    Button7 = CreateButton(Panel1, u"Button7", QStringLiteral("Simulation"), layout::kButton7,
                           layout::kLargeFontPixels);
}

void TForm1::SetTabOrder() {
    // Container by container: Panel5, ScrollBox1, Panel6 (nothing to
    // focus), GroupBox1 to GroupBox4, Panel1, Panel2; inside each, the
    // creation order.
    const QWidget* const chain[] = {
        Button1,      Button4,      Button3,      Button5,      Button2,      Button6,
        ScrollBox1,   RadioButton1, RadioButton2, RadioButton8, RadioButton9, RadioButton10,
        ScrollBar1,   Edit1,        ScrollBar2,   Edit2,        RadioButton3, RadioButton4,
        RadioButton5, RadioButton6, RadioButton7, Button7,      Button8,      ScrollBar3};
    for (std::size_t index = 1; index < std::size(chain); ++index) {
        setTabOrder(const_cast<QWidget*>(chain[index - 1]), const_cast<QWidget*>(chain[index]));
    }
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(PaintBox1, &PaintBox::Paint, this, &TForm1::PaintBox1Paint);
    ConnectCheck(RadioButton1, this, &TForm1::RadioButton1Click);
    ConnectCheck(RadioButton2, this, &TForm1::RadioButton2Click);
    ConnectCheck(RadioButton8, this, &TForm1::RadioButton8Click);
    ConnectCheck(RadioButton9, this, &TForm1::RadioButton9Click);
    ConnectCheck(RadioButton10, this, &TForm1::RadioButton10Click);
    ConnectCheck(RadioButton3, this, &TForm1::RadioButton3Click);
    ConnectCheck(RadioButton4, this, &TForm1::RadioButton4Click);
    ConnectCheck(RadioButton5, this, &TForm1::RadioButton5Click);
    ConnectCheck(RadioButton6, this, &TForm1::RadioButton6Click);
    ConnectCheck(RadioButton7, this, &TForm1::RadioButton7Click);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activationQueued_) {
        return;
    }
    // The first showing stands in for the first activation: it happens on
    // every platform, also where no window manager activates the window,
    // and switching to another program and back does not repeat it. The
    // frame view's range is known once the scroll box has its size.
    activationQueued_ = true;
    ScrollBox1->horizontalScrollBar()->setValue(layout::kInitialFrameScroll);
    QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Queued, not sent: a run in progress takes the request from the queue
    // in its event pump, finishes its frame and stops at its loop test;
    // the application's event loop ends once control is back in it.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

void TForm1::FormCreate() {
    simulation_.emplace(*view_, clock_, Image1->Picture(), Image2->Picture());
    simulation_->SetFramePeriod(framePeriod_);
    frameImage_ = ImageView(simulation_->FrameBitmap());
}

void TForm1::FormActivate() {
    view_->PumpEvents();
    simulation_->ResetSimulation();
    activated_ = true;
}

void TForm1::FormCloseQuery(bool& canClose) {
    simulation_->RequestEnd();
    closing_ = true;
    canClose = true;
}

void TForm1::Button1Click() {
    if (!closing_) simulation_->StartRun();
}

void TForm1::Button2Click() {
    simulation_->RequestEnd();
    close();
}

void TForm1::Button3Click() {
    simulation_->Pause();
}

void TForm1::Button4Click() {
    simulation_->Continue();
}

void TForm1::Button5Click() {
    simulation_->ResetButton();
}

void TForm1::Button6Click() {
    Panel1->show();
}

void TForm1::Button7Click() {
    Panel1->hide();
}

void TForm1::Button8Click() {
    simulation_->ComputeAtShift();
}

void TForm1::ScrollBar1Change() {
    simulation_->SetSpeedRatio(controls::SpeedRatioForPosition(ScrollBar1->value()));
    Edit1->setText(DisplayFormat::SpeedText(simulation_->State().speedRatio));
}

void TForm1::ScrollBar2Change() {
    simulation_->SetCameraDistance(ScrollBar2->value());
    Edit2->setText(DisplayFormat::DistanceText(simulation_->State().cameraDistance));
}

void TForm1::ScrollBar3Change() {
    Image2->move(ScrollBar3->value(), Image2->y());
}

void TForm1::PaintBox1Paint(QPainter& painter) {
    painter.drawImage(0, 0, frameImage_);
}

void TForm1::RadioButton1Click() {
    ChooseObject(*Image3);
}

void TForm1::RadioButton2Click() {
    ChooseObject(*Image4);
}

void TForm1::RadioButton8Click() {
    ChooseObject(*Image5);
}

void TForm1::RadioButton9Click() {
    ChooseObject(*Image6);
}

void TForm1::RadioButton10Click() {
    ChooseObject(*Image7);
}

void TForm1::RadioButton3Click() {
    simulation_->SetStepWidth(controls::kStepWidths[0]);
}

void TForm1::RadioButton4Click() {
    simulation_->SetStepWidth(controls::kStepWidths[1]);
}

void TForm1::RadioButton5Click() {
    simulation_->SetStepWidth(controls::kStepWidths[2]);
}

void TForm1::RadioButton6Click() {
    simulation_->SetStepWidth(controls::kStepWidths[3]);
}

void TForm1::RadioButton7Click() {
    simulation_->SetStepWidth(controls::kStepWidths[4]);
}

void TForm1::ChooseObject(const PictureBox& source) {
    Image2->AssignPicture(source);
    Button5->click();
}

}  // namespace relcam
