// The window's handlers: what each control does. Each tells the lesson
// model (LessonModel) of one control event, a setting or a run operation;
// the controls themselves are created in Unit1Layout.cpp and follow the
// model through CreateBindings and LessonChanged.

#include "ui/Unit1.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "assets/ApplicationIcon.h"
#include "assets/RasterImage.h"
#include "export/RunExport.h"
#include "export/RunShifts.h"
#include "export/Worksheet.h"
#include "fileio/FileWriter.h"
#include "imaging/FrameReading.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "pictureio/decoding/PictureFile.h"
#include "simulation/Controls.h"
#include "ui/ControlFactory.h"
#include "ui/DisplayFormat.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/GroupBox.h"
#include "ui/LessonPrompt.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/PictureRefusalText.h"
#include "ui/ScaledFrameView.h"
#include "ui/TeacherPage.h"
#include "ui/WriteFailureText.h"

namespace relcam {

namespace {

// The threads that draw a solid's frame in the window: two, the school PC's
// cores (fewer where the process may use fewer CPUs). An anti-aliased
// solid's frame then takes about half as long; more threads would compete
// with the window's own painting and the exports' workers.
constexpr unsigned kRenderThreads = 2;

// Metric-close stand-ins where the layout's font is not installed; the
// positions and sizes of the layout assume its metrics.
const QStringList kFontSubstitutes = {QStringLiteral("Microsoft Sans Serif"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};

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
    setWindowIcon(ApplicationIcon());
    setGeometry(layout::kForm);
    ControlFactory::SetColour(*this, QPalette::Window, layout::kDarkGrey);
    setFont(ControlFactory::FormFont(layout::kSmallFontPixels));

    style_ = new FormStyle(this);
    CreateControls();
    loadingNotice_.emplace(*Panel6);
    // Every control the keyboard reaches rings its focus alike (FormStyle).
    for (QWidget* control : findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->style() != style_) {
            control->setStyle(style_);
        }
    }
    SetTabOrder();
    view_.emplace(FormSimulationView::Controls{ScrollBar3, Image2, Button3, Button4, PaintBox1,
                                               ComparisonView});
    CreateProbes();
    FormCreate();
    zoom_.emplace(
        FrameZoom::Views{
            ScrollBox1, {ScrollBox1->widget(), PaintBox1, Image1, ComparisonView}, ZoomLabel},
        [this] { return MarkerPosition(); });
    CreateBindings();
    presentation_->Attach(*model_, *binding_);
    guide_.emplace(*model_);
    CreateLessonPrompts();
    CreateSpacetimeDiagram();
    ConnectHandlers();
    CreateShortcuts();
    zoom_->SetStep(model_->Get(Setting::kZoom));
    ApplyLanguage();
    destroyWatch_.emplace(*this, [this] { NativeWindowDestroyed(); });
}

TForm1::~TForm1() = default;

const SimulationState& TForm1::State() const {
    return Run().State();
}

const SimulationSettings& TForm1::Settings() const {
    return model_->Settings();
}

const Raster& TForm1::FrameBitmap() const {
    return Run().FrameBitmap();
}

const Raster& TForm1::ComparisonBitmap() const {
    return Run().ComparisonBitmap();
}

const ComputedFrame& TForm1::LastComputedFrame() const {
    return Run().LastComputedFrame();
}

bool TForm1::IsRunning() const {
    return Run().IsRunning();
}

void TForm1::EndWithoutAsking() {
    endWithoutAsking_ = true;
    // A file dialog or a question runs its own event loop; closed, it
    // returns as if cancelled.
    for (QWidget* dialog = QApplication::activeModalWidget(); dialog != nullptr;) {
        dialog->close();
        QWidget* const next = QApplication::activeModalWidget();
        dialog = next != dialog ? next : nullptr;
    }
    close();
}

bool TForm1::IsPumpingEvents() const {
    return Run().IsPumpingEvents();
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(InfoPartButton, &QPushButton::clicked, this, &TForm1::InfoPartButtonClick);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(StepForwardButton, &QPushButton::clicked, this, &TForm1::StepForwardClick);
    connect(StepBackButton, &QPushButton::clicked, this, &TForm1::StepBackClick);
    connect(TempoChoice, &QComboBox::currentIndexChanged, this, &TForm1::TempoChange);
    connect(SamplingCheck, &QCheckBox::toggled, this, &TForm1::SamplingChange);
    connect(ProjectionCheck, &QCheckBox::toggled, this, &TForm1::ProjectionChange);
    connect(ZoomInButton, &QPushButton::clicked, this,
            [this] { KeyPressed(keys::KeyAction::kZoomIn); });
    connect(ZoomOutButton, &QPushButton::clicked, this,
            [this] { KeyPressed(keys::KeyAction::kZoomOut); });
    connect(ZoomResetButton, &QPushButton::clicked, this,
            [this] { KeyPressed(keys::KeyAction::kZoomReset); });
    // Space belongs to the run (keys::kKeyBindings); Return and Enter click
    // the button that has the focus.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        button->installEventFilter(this);
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    for (const auto& [field, edit] :
         {std::pair{TypedField::kSpeed, Edit1}, std::pair{TypedField::kDistance, Edit2},
          std::pair{TypedField::kShift, ShiftEdit}}) {
        connect(edit, &QLineEdit::editingFinished, this,
                [this, field = field, edit = edit] { TypedValueFinished(field, edit); });
    }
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
    for (QRadioButton* view : {ViewCamera, ViewContraction, ViewLightTravel}) {
        ConnectCheck(view, this, &TForm1::ViewChange);
    }
    connect(OwnPictureButton, &QPushButton::clicked, this, &TForm1::OwnPictureClick);
    connect(&pictureLoader_, &PictureLoader::Finished, this, &TForm1::OwnPictureLoaded);
    connect(&pictureLoader_, &PictureLoader::LoadingChanged, this,
            [this] { loadingNotice_->ShowFor(pictureLoader_.Loading()); });
    connect(loadingNotice_->CancelButton(), &QPushButton::clicked, &pictureLoader_,
            &PictureLoader::Cancel);
    connect(SaveButton, &QPushButton::clicked, this, &TForm1::SaveClick);
    for (std::size_t index = 0; index < SolidChoices.size(); ++index) {
        connect(SolidChoices[index], &QRadioButton::toggled, this,
                [this, solid = static_cast<int>(index)](bool checked) {
                    if (checked) model_->Set(Setting::kSolid, solid);
                });
    }
    connect(PresentationButton, &QPushButton::clicked, this, [this] { SetPresentation(true); });
    connect(RunExportButton, &QPushButton::clicked, this, &TForm1::RunExportClick);
    connect(WorksheetButton, &QPushButton::clicked, this, &TForm1::WorksheetClick);
    Panel6->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    ComparisonScroll->viewport()->installEventFilter(this);
    connect(ComparisonCheck, &QCheckBox::toggled, this, &TForm1::ComparisonChange);
    ConnectCheck(LanguageGerman, this, &TForm1::LanguageClick);
    ConnectCheck(LanguageEnglish, this, &TForm1::LanguageClick);
    connect(ComparisonChoice, &QComboBox::currentIndexChanged, this, &TForm1::ComparisonChange);
    connect(ComparisonView, &PaintBox::Paint, this, &TForm1::ComparisonViewPaint);
    // Both frame views show the same columns.
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged,
            ComparisonScroll->horizontalScrollBar(), &QScrollBar::setValue);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged,
            ComparisonScroll->verticalScrollBar(), &QScrollBar::setValue);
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
    // The info page is on top: its one button takes the keys.
    Button7->setFocus(Qt::OtherFocusReason);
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
    QueueQuit();
}

// Queued, not sent: a run in progress takes the request from the queue in
// its event pump, finishes its frame and stops at its loop test; the
// application's event loop ends once control is back in it.
void TForm1::QueueQuit() {
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

// Another program destroyed the native window without a close request:
// nothing is left to show or click, so the program ends as after "Ende",
// and an export still written is cancelled without asking.
void TForm1::NativeWindowDestroyed() {
    if (closing_) {
        return;
    }
    exports_.Cancel();
    bool canClose = true;
    FormCloseQuery(canClose);
    QueueQuit();
}

// The lesson takes its pictures from the picture holders: the background
// of Image1 and the objects of Image3 to Image7.
void TForm1::FormCreate() {
    LessonPictures pictures{Image1->Picture(), {}};
    const PictureBox* const objects[] = {Image3, Image4, Image5, Image6, Image7};
    static_assert(std::size(objects) == kBuiltInObjectCount);
    for (std::size_t index = 0; index < std::size(objects); ++index) {
        pictures.objects[index] = objects[index]->Picture();
    }
    model_ = std::make_unique<LessonModel>(*view_, clock_, std::move(pictures));
    Run().SetFramePeriod(framePeriod_);
    Run().SetRenderThreads(kRenderThreads);
    frameImage_ = ImageView(Run().FrameBitmap());
    comparisonImage_ = ImageView(Run().ComparisonBitmap());
    Image2->SetPicture(model_->Object().picture);
    model_->Listen([this](const LessonModel::Event& event) { LessonChanged(event); });
}

void TForm1::FormActivate() {
    view_->PumpEvents();
    Run().ResetSimulation();
    activated_ = true;
}

// The window's controls that show a setting; each tells the model through
// its handler (ConnectHandlers) and follows the model here.
void TForm1::CreateBindings() {
    binding_ = new SettingBinding(*model_, this);
    binding_->Follow(Setting::kSpeed, ScrollBar1);
    binding_->Follow(Setting::kDistance, ScrollBar2);
    binding_->Follow(Setting::kObject,
                     {RadioButton1, RadioButton2, RadioButton8, RadioButton9, RadioButton10});
    binding_->Follow(Setting::kStepWidth,
                     {RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7});
    binding_->Follow(Setting::kView, {ViewCamera, ViewContraction, ViewLightTravel});
    binding_->Follow(Setting::kComparison, ComparisonCheck);
    binding_->Follow(Setting::kComparisonView, ComparisonChoice);
    binding_->Follow(Setting::kSampling, SamplingCheck);
    binding_->Follow(Setting::kProjection, ProjectionCheck);
    binding_->Follow(Setting::kTempo, TempoChoice);
    binding_->Follow(Setting::kSolid, {SolidChoices[0], SolidChoices[1], SolidChoices[2]});
    binding_->Follow(Setting::kLanguage, {LanguageGerman, LanguageEnglish});
}

void TForm1::LessonChanged(const LessonModel::Event& event) {
    switch (event.change) {
        case LessonModel::Change::kSetting:
            switch (event.setting) {
                case Setting::kSpeed:
                    Edit1->setText(DisplayFormat::SpeedText(model_->Settings().speedRatio));
                    break;
                case Setting::kDistance:
                    Edit2->setText(DisplayFormat::DistanceText(model_->Settings().cameraDistance));
                    break;
                case Setting::kView:
                case Setting::kComparisonView:
                    UpdateFrameCaptions();
                    break;
                case Setting::kComparison:
                    ShowComparisonView();
                    break;
                case Setting::kZoom:
                    zoom_->SetStep(model_->Get(Setting::kZoom));
                    break;
                case Setting::kLanguage:
                    ApplyLanguage();
                    break;
                default:
                    break;
            }
            break;
        case LessonModel::Change::kObject:
            Image2->SetPicture(model_->Object().picture);
            break;
        case LessonModel::Change::kFrameShown: {
            UpdateReadouts();
            const ApparentColumns object = ApparentSpan(Run().LastComputedFrame().renderState);
            zoom_->KeepInView(object.left, object.right);
            break;
        }
        case LessonModel::Change::kNotes:
        case LessonModel::Change::kRunState:
            UpdateNotes();
            break;
    }
}

// While an export is written the user is asked first; a no keeps the
// window, the run and the export going. Once the close is granted, every
// control of the window is disabled: a click or key still queued behind
// the close (Start, "Bild berechnen", Pause, an object choice, ...) then
// does nothing, so no run starts or resumes on the hidden window and keeps
// the ending program alive.
void TForm1::FormCloseQuery(bool& canClose) {
    canClose = endWithoutAsking_ || exports_.ConfirmClose();
    // The end may also come while the question is open.
    if (endWithoutAsking_) {
        exports_.Cancel();
        canClose = true;
    }
    if (!canClose) {
        return;
    }
    Run().RequestEnd();
    pictureLoader_.Cancel();
    closing_ = true;
    setEnabled(false);
}

void TForm1::Button1Click() {
    model_->StartRun();
}

// The close query ends the run once the close is granted.
void TForm1::Button2Click() {
    close();
}

void TForm1::Button3Click() {
    Run().Pause();
}

void TForm1::Button4Click() {
    Run().Continue();
}

void TForm1::Button5Click() {
    Run().ResetButton();
}

void TForm1::Button6Click() {
    ShowInfoPart(LanguageSwitch::InfoPart::kFlat);
    Panel1->show();
    ShowComparisonView();
    Button7->setFocus(Qt::OtherFocusReason);
}

// The window's prompt in the corner of the controls' area in view; presentation
// mode's in the band between its frames and its readouts.
void TForm1::CreateLessonPrompts() {
    QWidget* const area = workingArea_->viewport();
    lessonPrompt_ = new LessonPrompt(*guide_, *area, layout::kLargeFontPixels,
                                     [area] { return area->rect(); }, {});
    QWidget* const frame = presentation_->FrameView();
    QWidget* const comparison = presentation_->ComparisonView();
    QWidget* const readouts = presentation_->ReadoutValues()[0]->parentWidget();
    const auto band = [this, frame, comparison, readouts] {
        int top = 0;
        for (const QWidget* view : {frame, comparison}) {
            if (!view->isVisible()) continue;
            top = std::max(top, view->mapTo(presentation_, QPoint(0, view->height())).y());
        }
        const int bottom = readouts->mapTo(presentation_, QPoint(0, 0)).y();
        return QRect(0, top, presentation_->width(), std::max(0, bottom - top));
    };
    presentationPrompt_ =
        new LessonPrompt(*guide_, *presentation_, LessonPrompt::kPresentationPixels, band,
                         {frame, comparison, readouts});
    presentation_->KeepRoomFor(presentationPrompt_);
    connect(lessonPrompt_, &LessonPrompt::Placed, this, &TForm1::KeepRoomForLessonPrompt);
    // The window's prompt last in the window's tab order.
    QWidget* previous = RunPlotCheck;
    for (QWidget* button :
         {lessonPrompt_->RunButton(), lessonPrompt_->NextButton(), lessonPrompt_->LeaveButton()}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

// Where the prompt covers controls (the compact layout on a small screen),
// the working area grows under them by as much as it takes to scroll the
// lowest of them, at the area's end, above the prompt.
void TForm1::KeepRoomForLessonPrompt() {
    QWidget* const area = workingArea_->widget();
    QWidget* const viewport = workingArea_->viewport();
    int room = 0;
    if (!lessonPrompt_->isHidden()) {
        const QRect prompt(area->mapFrom(viewport, lessonPrompt_->pos()), lessonPrompt_->size());
        int lowest = 0;
        for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = control->geometry();
            if (control->isHidden() || place.right() < prompt.left() ||
                place.left() > prompt.right()) {
                continue;
            }
            lowest = std::max(lowest, place.bottom() + 1);
        }
        // The prompt's top in the viewport, where the lowest control must end.
        const int free = lessonPrompt_->y() - LessonPrompt::kMargin;
        const int shownHeight = area->height() - compactLayout_->BottomRoom();
        if (lowest > free) room = std::max(0, viewport->height() - free + lowest - shownHeight);
    }
    if (room == compactLayout_->BottomRoom()) return;
    compactLayout_->SetBottomRoom(room);
    ArrangeFor(size());
}

void TForm1::ShowTeacherPage() {
    if (teacherPage_ == nullptr) teacherPage_ = new TeacherPage(*this);
    teacherPage_->show();
    teacherPage_->raise();
    teacherPage_->activateWindow();
}

void TForm1::Button7Click() {
    Panel1->hide();
    ShowComparisonView();
    Button1->setFocus(Qt::OtherFocusReason);
}

// The comparison frame lies under the layout: shown while the comparison is
// on, and hidden with the frame view while the info page covers that.
void TForm1::ShowComparisonView() {
    ComparisonScroll->setVisible(model_->Get(Setting::kComparison) != 0 && Panel1->isHidden());
    compactLayout_->SizeArea();
    UpdateFrameCaptions();
}

void TForm1::InfoPartButtonClick() {
    ShowInfoPart(languageSwitch_->ShownInfoPart() == LanguageSwitch::InfoPart::kFlat
                     ? LanguageSwitch::InfoPart::kRotation
                     : LanguageSwitch::InfoPart::kFlat);
}

void TForm1::Button8Click() {
    Run().ComputeAtShift();
}

// Edit1 and Edit2 show the model's values (LessonChanged).
void TForm1::ScrollBar1Change() {
    model_->Set(Setting::kSpeed, ScrollBar1->value());
}

void TForm1::ScrollBar2Change() {
    model_->Set(Setting::kDistance, ScrollBar2->value());
}

void TForm1::ScrollBar3Change() {
    view_->MoveRestView(ScrollBar3->value());
    ShiftEdit->setText(DisplayFormat::DistanceText(ScrollBar3->value()));
}

void TForm1::TypedValueFinished(TypedField field, QLineEdit* edit) {
    const TypedValue typed =
        TypedValue::Read(field, edit->text().trimmed().toStdString(), TypedMaximum(field));
    if (!typed.Value()) {
        const QString reason = TypedRefusalText(field, typed.Why());
        ControlFactory::SetColour(*edit, QPalette::Base, layout::kRefusedValue);
        edit->setToolTip(reason);
        edit->setAccessibleDescription(reason);
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), reason, edit);
        return;
    }
    ControlFactory::SetColour(*edit, QPalette::Base, layout::kWhite);
    QToolTip::hideText();
    edit->setToolTip(QString());
    edit->setAccessibleDescription(QString());
    switch (field) {
        case TypedField::kSpeed:
            model_->Set(Setting::kSpeed, *typed.Value());
            edit->setText(DisplayFormat::SpeedText(model_->Settings().speedRatio));
            break;
        case TypedField::kDistance:
            model_->Set(Setting::kDistance, *typed.Value());
            edit->setText(DisplayFormat::DistanceText(model_->Settings().cameraDistance));
            break;
        case TypedField::kShift:
            ScrollBar3->setValue(*typed.Value());
            edit->setText(DisplayFormat::DistanceText(ScrollBar3->value()));
            break;
    }
}

// Every paint shows FrameBitmap, also one computed but not presented by
// its operation (a restart in its pump); the readouts follow the model's
// frames shown (LessonChanged), not the paints.
void TForm1::PaintBox1Paint(QPainter& painter) {
    PaintMagnified(painter, frameImage_);
    frameProbe_->PaintOverlay(painter);
}

void TForm1::ComparisonViewPaint(QPainter& painter) {
    PaintMagnified(painter, comparisonImage_);
    comparisonProbe_->PaintOverlay(painter);
}

// Nearest neighbour at every magnification: each frame pixel stays a
// crisp block, also at 1.5 (blocks of one and two screen pixels).
void TForm1::PaintMagnified(QPainter& painter, const QImage& frame) const {
    const qreal zoom = zoom_->Factor();
    // Shrunk in the compact layout: averaged, so that no column vanishes.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom < 1.0);
    painter.scale(zoom, zoom);
    painter.drawImage(0, 0, frame);
}

// An object choice: the model takes the catalogue's picture of Image3 to
// Image7 as the object (Image2 shows it) and resets, as the Reset button.
void TForm1::RadioButton1Click() {
    model_->Set(Setting::kObject, 0);
}

void TForm1::RadioButton2Click() {
    model_->Set(Setting::kObject, 1);
}

void TForm1::RadioButton8Click() {
    model_->Set(Setting::kObject, 2);
}

void TForm1::RadioButton9Click() {
    model_->Set(Setting::kObject, 3);
}

void TForm1::RadioButton10Click() {
    model_->Set(Setting::kObject, 4);
}

// The step widths by their index in controls::kStepWidths: 1, 2, 5, 10, 20.
void TForm1::RadioButton3Click() {
    model_->Set(Setting::kStepWidth, 0);
}

void TForm1::RadioButton4Click() {
    model_->Set(Setting::kStepWidth, 1);
}

void TForm1::RadioButton5Click() {
    model_->Set(Setting::kStepWidth, 2);
}

void TForm1::RadioButton6Click() {
    model_->Set(Setting::kStepWidth, 3);
}

void TForm1::RadioButton7Click() {
    model_->Set(Setting::kStepWidth, 4);
}

void TForm1::OwnPictureClick() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Eigenes Bild laden"), QString(),
        tr("Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Alle Dateien (*)"));
    if (!path.isEmpty()) {
        LoadOwnPicture(path);
    }
}

void TForm1::LoadOwnPicture(const QString& path) {
    pictureLoader_.Load(path);
}

void TForm1::OwnPictureLoaded(const QString& path, const PictureLoader::Outcome& outcome) {
    if (const auto* refusal = std::get_if<PictureFile::Refusal>(&outcome)) {
        warning_.Show(
            [path, refusal = *refusal] { return PictureRefusalText::Message(path, refusal); });
        return;
    }
    model_->ChooseOwnPicture(std::get<Raster>(outcome), QFileInfo(path).fileName().toStdString());
}

void TForm1::ShowMessage(const QString& text) {
    warning_.Show([text] { return text; });
}

void TForm1::SaveClick() {
    const QString path = exports_.AskFramePath();
    if (!path.isEmpty()) {
        SaveFrame(path);
    }
}

void TForm1::RunExportClick() {
    if (RefuseSolidExport() || !exports_.ConfirmNewExport()) {
        return;
    }
    const QString path = exports_.AskRunPath();
    if (ExportController::IsMeasurementPath(path)) {
        ExportMeasurements(path);
    } else if (!path.isEmpty()) {
        ExportRun(path);
    }
}

void TForm1::MeasurementExportClick() {
    const QString path = exports_.AskMeasurementPath();
    if (!path.isEmpty()) {
        ExportMeasurements(path);
    }
}

// A few kilobytes, written at once.
bool TForm1::ExportMeasurements(const QString& path) {
    const std::optional<std::string> csv =
        model_->MeasurementCsv(RunShifts::ForStepWidth(model_->Settings().stepWidth));
    if (!csv) {
        ShowMessage(
            tr("Die Messwerte folgen den Spalten 1 und 410 eines Bildes; ein Körper hat "
               "keine solchen Spalten. Wählen Sie ein Bild."));
        return false;
    }
    const std::optional<WriteFailure> failure = FileWriter::Write(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        std::span(reinterpret_cast<const std::uint8_t*>(csv->data()), csv->size()));
    if (failure) {
        warning_.Show([name = QFileInfo(path).fileName(), failure = *failure] {
            return WriteFailureText::Message(name, failure);
        });
        return false;
    }
    return true;
}

void TForm1::WorksheetClick() {
    if (RefuseSolidExport() || !exports_.ConfirmNewExport()) {
        return;
    }
    const QString path = exports_.AskWorksheetPath();
    if (!path.isEmpty()) {
        WriteWorksheet(path);
    }
}

// What the frame view shows, 1:1: the frame, and under it the comparison
// frame while that is shown. Written whole or not at all.
bool TForm1::SaveFrame(const QString& path) {
    const bool both = ComparisonScroll->isVisible();
    QImage picture(frameImage_.width(), frameImage_.height() * (both ? 2 : 1),
                   QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, frameImage_);
        if (both) {
            painter.drawImage(0, frameImage_.height(), comparisonImage_);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const std::optional<WriteFailure> failure =
        WriteImage(picture, buffer, "PNG")
            ? FileWriter::Write(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                          static_cast<std::size_t>(png.size())))
            : WriteFailure::NotEncoded("PNG");
    if (failure) {
        warning_.Show([name = QFileInfo(path).fileName(), failure = *failure] {
            return WriteFailureText::Message(name, failure);
        });
        return false;
    }
    return true;
}

void TForm1::ExportRun(const QString& path) {
    // The worker keeps its own copy: the lesson may change meanwhile.
    auto lesson = std::make_shared<LessonSnapshot>(model_->Snapshot());
    RunSettings settings;
    settings.speedRatio = lesson->settings.speedRatio;
    settings.cameraDistance = lesson->settings.cameraDistance;
    settings.view = lesson->settings.view;
    settings.stepWidth = lesson->settings.stepWidth;
    settings.slowdown = lesson->settings.slowdown;
    settings.sampling = lesson->settings.sampling;
    settings.projection = lesson->settings.projection;
    const bool gif = path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
    const std::filesystem::path target(QFile::encodeName(path).toStdString());
    const int frames = static_cast<int>(RunShifts::ForStepWidth(settings.stepWidth).size());
    StartExport(path, tr("Der Lauf wird geschrieben …"), frames,
                [settings, lesson, target, gif](const std::atomic<bool>& cancel,
                                                const RunExport::Progress& progress) mutable {
                    settings.objectPicture = &lesson->object.picture;
                    settings.solid = lesson->object.Solid();
                    return RunExport::Write(
                        settings, target,
                        gif ? RunExport::Format::kGif : RunExport::Format::kPngFolder, cancel,
                        progress);
                });
}

// The page's words are taken here, on the window's thread: a language
// switch while it is written leaves it in the language it started in.
void TForm1::WriteWorksheet(const QString& path) {
    if (model_->Object().solid) {
        WriteRotationWorksheet(path);
        return;
    }
    const LessonSnapshot lesson = model_->Snapshot();
    auto object = std::make_shared<Raster>(lesson.object.picture);
    WorksheetSettings settings;
    settings.objectTitle = WorksheetObjectTitle(lesson).toStdString();
    settings.speedPosition = lesson.speedPosition;
    settings.cameraDistance = lesson.settings.cameraDistance;
    settings.view = lesson.settings.view;
    settings.sampling = lesson.settings.sampling;
    const std::filesystem::path target(QFile::encodeName(path).toStdString());
    StartExport(path, tr("Das Arbeitsblatt wird geschrieben …"), 0,
                [settings, wording = Worksheet::InstalledWording(), object, target](
                    const std::atomic<bool>& cancel, const RunExport::Progress&) mutable {
                    settings.objectPicture = object.get();
                    return Worksheet::Write(settings, wording, target, cancel);
                });
}

// One export at a time; a new one first cancels the one still running,
// without waiting for it.
void TForm1::StartExport(const QString& path, const QString& label, int steps,
                         ExportJob::Work work) {
    exports_.Start(label, steps, std::move(work), [this, path](const ExportOutcome& outcome) {
        if (!outcome.Written() && !outcome.Cancelled()) {
            warning_.Show([name = QFileInfo(path).fileName(), failure = *outcome.failure] {
                return WriteFailureText::Message(name, failure);
            });
        }
    });
}

std::array<QRadioButton*, ObjectCatalogue::kCount> TForm1::ObjectChoices() const {
    return {RadioButton1, RadioButton2, RadioButton8, RadioButton9, RadioButton10};
}

QString TForm1::WorksheetObjectTitle(const LessonSnapshot& lesson) {
    if (lesson.builtInObject >= 0) {
        return QString::fromStdString(Worksheet::ObjectTitle(
            ObjectCatalogue::kObjects[static_cast<std::size_t>(lesson.builtInObject)].name));
    }
    return QString::fromStdString(lesson.ownPictureName);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button != nullptr && key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    // Ctrl + the mouse wheel over a frame view zooms, as in a browser.
    if (event->type() == QEvent::Wheel &&
        (watched == ScrollBox1->viewport() || watched == ComparisonScroll->viewport())) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() != Qt::ControlModifier || wheel->angleDelta().y() == 0) {
            return false;
        }
        wheel->angleDelta().y() > 0 ? zoom_->ZoomIn() : zoom_->ZoomOut();
        return true;
    }
    if (watched != Panel6) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (drag->mimeData()->hasUrls() && drag->mimeData()->urls().first().isLocalFile()) {
            drag->acceptProposedAction();
        }
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        LoadOwnPicture(drop->mimeData()->urls().first().toLocalFile());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::ViewChange() {
    const QRadioButton* const views[] = {ViewCamera, ViewContraction, ViewLightTravel};
    for (std::size_t index = 0; index < std::size(views); ++index) {
        if (views[index]->isChecked()) model_->Set(Setting::kView, static_cast<int>(index));
    }
}

// The comparison frame is computed only while it is shown.
void TForm1::ComparisonChange() {
    model_->Set(Setting::kComparisonView, ComparisonChoice->currentIndex());
    model_->Set(Setting::kComparison, ComparisonCheck->isChecked() ? 1 : 0);
}

void TForm1::KeyPressed(keys::KeyAction action) {
    using keys::KeyAction;
    switch (action) {
        case KeyAction::kPlay:
            SpaceKey();
            break;
        case KeyAction::kReset:
            Button5->click();
            break;
        case KeyAction::kStepForward:
            StepForwardButton->click();
            break;
        case KeyAction::kStepBack:
            StepBackButton->click();
            break;
        case KeyAction::kZoomIn:
            model_->Set(Setting::kZoom, model_->Get(Setting::kZoom) + 1);
            break;
        case KeyAction::kZoomOut:
            model_->Set(Setting::kZoom, model_->Get(Setting::kZoom) - 1);
            break;
        case KeyAction::kZoomReset:
            model_->Set(Setting::kZoom, 0);
            break;
        case KeyAction::kFullScreen:
            FullScreenKey();
            break;
        case KeyAction::kSave:
            SaveClick();
            break;
        case KeyAction::kCancel:
            CancelKey();
            break;
    }
}

void TForm1::StepForwardClick() {
    model_->StepForward();
}

void TForm1::StepBackClick() {
    Run().StepBack();
}

void TForm1::SamplingChange() {
    model_->Set(Setting::kSampling, SamplingCheck->isChecked() ? 1 : 0);
}

void TForm1::ProjectionChange() {
    model_->Set(Setting::kProjection, ProjectionCheck->isChecked() ? 1 : 0);
}

void TForm1::TempoChange() {
    model_->Set(Setting::kTempo, TempoChoice->currentIndex());
}

// Whichever applies: leave the info page, continue, pause or start.
void TForm1::SpaceKey() {
    if (Panel1->isVisible()) {
        Button7->click();
    } else if (!IsRunning()) {
        Button1->click();
    } else if (Button4->isVisible()) {
        Button4->click();
    } else {
        Button3->click();
    }
}

void TForm1::FullScreenKey() {
    SetPresentation(!IsPresenting());
}

bool TForm1::IsPresenting() const {
    return presentation_->isVisibleTo(this);
}

void TForm1::SetPresentation(bool on) {
    if (on == IsPresenting() || closing_) return;
    if (on) {
        if (Panel1->isVisible()) Button7->click();
        statesBeforePresentation_ = windowState();
        workingArea_->hide();
        presentation_->show();
        presentation_->PlayButton()->setFocus();
        ShowCompactBars();
        setWindowState(windowState() | Qt::WindowFullScreen);
        PlaceSpacetimeDiagram(true);
    } else {
        presentation_->hide();
        workingArea_->show();
        ShowCompactBars();
        setWindowState(statesBeforePresentation_);
        PlaceSpacetimeDiagram(false);
        PresentationButton->setFocus();
    }
}

std::optional<QPoint> TForm1::MarkerPosition() const {
    if (!model_ || !activated_) {
        return std::nullopt;
    }
    return QPoint(MarkerColumn(Run().LastComputedFrame().renderState), geometry::kCameraRow);
}

void TForm1::LanguageClick() {
    model_->Set(Setting::kLanguage, static_cast<int>(languageSwitch_->Chosen()));
}

void TForm1::UpdateReadouts() {
    const auto values = DisplayFormat::FrameReadouts(Run().LastComputedFrame());
    QLabel* const labels[] = {SpeedReadout, LorentzFactorReadout, CameraTimeReadout, ShiftReadout};
    for (std::size_t index = 0; index < values.size(); ++index)
        labels[index]->setText(values[index]);
    UpdateReadingReadouts();
}

}  // namespace relcam
