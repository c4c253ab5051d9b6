#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include "content/KeyTable.h"
#include "content/ObjectCatalogue.h"
#include "i18n/Language.h"
#include "lesson/LessonGuide.h"
#include "lesson/LessonModel.h"
#include "lesson/TypedValue.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "solid/SolidObject.h"
#include "ui/CompactLayout.h"
#include "ui/ExportController.h"
#include "ui/ExportJob.h"
#include "ui/FormSimulationView.h"
#include "ui/FrameProbe.h"
#include "ui/FrameZoom.h"
#include "ui/LanguageSwitch.h"
#include "ui/LoadingNotice.h"
#include "ui/PictureLoader.h"
#include "ui/PresentationView.h"
#include "ui/RunPlotView.h"
#include "ui/SettingBinding.h"
#include "ui/SpacetimeDiagramView.h"
#include "ui/WarningMessage.h"
#include "ui/WindowDestroyWatch.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QMessageBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QResizeEvent;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QShowEvent;
class QStyle;

namespace relcam {

class ExplanationPanel;
class GroupBox;
class LessonList;
class LessonPrompt;
class TeacherPage;
class PaintBox;
class PictureBox;
class Shape;

// The program's one window, Form1. It owns every control and the lesson
// model (LessonModel), which owns every setting, the object and the run
// control. Each handler (Unit1.cpp) tells the model of its control's
// event; the controls follow the model back through one binding table
// (SettingBinding, CreateBindings) and its events (LessonChanged), and the
// run control reaches back through FormSimulationView. The controls are
// created in Unit1Layout.cpp, their texts set in Unit1Texts.cpp. Helpers
// do the rest: ExportController the exports, FrameZoom the magnification,
// LanguageSwitch the language, PictureRefusalText and WarningMessage the
// warnings.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // `framePeriod` is the shortest time a frame of a run stays on screen;
    // zero lets frames follow each other as fast as they are computed.
    explicit TForm1(std::chrono::nanoseconds framePeriod = Simulation::kDefaultFramePeriod,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    const SimulationState& State() const;
    const SimulationSettings& Settings() const;
    // The lesson: every setting, the object, the notes and the readings.
    LessonModel& Lesson() const { return *model_; }
    // The guided lessons on that model: their list on the info page (and in
    // the compact "Hilfe" menu), their prompt over the window's bottom right
    // corner and over presentation mode's, and the teachers' page.
    LessonGuide& Guide() { return *guide_; }
    LessonList* Lessons() const { return lessonList_; }
    LessonPrompt* Prompt() const { return lessonPrompt_; }
    LessonPrompt* PresentationPrompt() const { return presentationPrompt_; }
    // Opens the teachers' page beside the window; null until first opened.
    void ShowTeacherPage();
    TeacherPage* Teachers() const { return teacherPage_; }
    const Raster& FrameBitmap() const;
    // The comparison frame, valid while it is shown.
    const Raster& ComparisonBitmap() const;
    // What FrameBitmap was last computed from.
    const ComputedFrame& LastComputedFrame() const;
    bool IsRunning() const;
    // Inside a reset's or a frame's event pump (Simulation::IsPumpingEvents).
    bool IsPumpingEvents() const;
    // Ends the window as its close box does, without asking: an open
    // dialog is closed and an export in progress cancelled (see
    // TerminationSignals).
    void EndWithoutAsking();
    // True once FormActivate has computed the start frame.
    bool IsActivated() const { return activated_; }
    // True once the close has been granted; from then on no control acts.
    bool IsClosing() const { return closing_; }
    // Shows every text, number and the info page in `language` (Qt's own
    // dialogs included) and checks its button in the language switch;
    // nothing else changes. The window starts in German.
    void SetLanguage(Language language);
    Language CurrentLanguage() const;

    // The distance note's whole sentence (the camera too close to a solid,
    // the sky view at distance 0), which presentation mode and refusals
    // show; the note under the distance bar may show its short form.
    QString DistanceNote() const;

    // The scroll area that holds every control; it scrolls only where the
    // window is smaller than the layout.
    QScrollArea* WorkingArea() const { return workingArea_; }
    // On a screen smaller than the layout: the layout scaled, the menus and
    // the readout bar shown.
    bool IsCompact() const { return compactLayout_ && compactLayout_->IsCompact(); }
    QMenuBar* CompactMenus() const { return menuBar_; }
    QWidget* ReadoutBar() const { return readoutBar_; }
    // How much wider than laid out the frame views (and the info page that
    // covers them) are, where the window has room for more columns.
    int FrameViewWidening() const { return compactLayout_ ? compactLayout_->Widening() : 0; }

    // Controls, children of the window in creation order; later ones lie
    // above earlier ones. Owned by their Qt parents.

    // Hidden holders of the object pictures.
    PictureBox* Image3;  // "Velnors Bike": a bicycle over a grid
    PictureBox* Image4;  // "Auto"
    PictureBox* Image5;  // "Stäbe (vert.)"
    PictureBox* Image6;  // "Ufo"
    PictureBox* Image7;  // "Stäbe (hori.)"

    // Command buttons.
    QFrame* Panel5;
    QPushButton* Button1;             // "Start": a run from shift 0
    QPushButton* Button4;             // "Weiter": continue; hidden at start, in Pause's place
    QPushButton* Button3;             // "Pause"
    QPushButton* Button5;             // "Reset": end a run, show the start frame
    QPushButton* Button2;             // "Ende": close the program
    QPushButton* Button6;             // "Info": show the info page
    QPushButton* StepBackButton;      // "◀": the run's previous frame, paused
    QPushButton* StepForwardButton;   // "▶": the run's next frame, paused
    QPushButton* PresentationButton;  // "Präsentation": presentation mode (F11)

    // Frame view: the camera's picture, 1500 x 300, scrolled horizontally.
    QScrollArea* ScrollBox1;
    PictureBox* Image1;   // the white background under the frame
    PaintBox* PaintBox1;  // draws FrameBitmap

    // Rest view: the object in its own frame beside the camera mark.
    QFrame* Panel6;
    PictureBox* Image2;  // shows the lesson's object; Left = object shift
    Shape* Shape1;       // the camera dot
    QLabel* Label5;      // "Kamera"

    // Object choice " Bildauswahl ".
    GroupBox* GroupBox1;
    QRadioButton* RadioButton1;   // "Velnors Bike", checked at start
    QRadioButton* RadioButton2;   // "Auto"
    QRadioButton* RadioButton8;   // "Stäbe (vert.)"
    QRadioButton* RadioButton9;   // "Ufo"
    QRadioButton* RadioButton10;  // "Stäbe (hori.)"

    // Speed " Geschwindigkeit  v/c  ".
    GroupBox* GroupBox2;
    QScrollBar* ScrollBar1;  // v/c in hundredths, 10..99
    QLineEdit* Edit1;        // v/c, "0,8"

    // Camera distance " Abstand zur Kamera  (Pixel)  ".
    GroupBox* GroupBox3;
    QScrollBar* ScrollBar2;  // pixels, 0..500
    QLineEdit* Edit2;        // "40"

    // Step width " Schrittweite  (Pixel)  ".
    GroupBox* GroupBox4;
    QRadioButton* RadioButton3;  // "1"
    QRadioButton* RadioButton4;  // "2"
    QRadioButton* RadioButton5;  // "5"
    QRadioButton* RadioButton6;  // "10", checked at start
    QRadioButton* RadioButton7;  // "20"

    // Moving the object by hand.
    QFrame* Panel2;
    QLabel* Label2;          // "Objekt manuell verschieben"
    QPushButton* Button8;    // "Bild berechnen": the frame at the hand-set shift
    QScrollBar* ScrollBar3;  // hand-set shift, 0..1000; moves the rest view only
    QLineEdit* ShiftEdit;    // the hand-set shift as a number; a typed value moves the bar

    // Info page, on top at start.
    QFrame* Panel1;
    PictureBox* Image8;           // the info text as a picture
    QLabel* Label1;               // "Orvandel, 2020"
    QPushButton* Button7;         // "Simulation": leave the info page
    QPushButton* InfoPartButton;  // "3D-Körper ▸" / "◂ Zurück": the info page's two parts

    // Which effects the frames show, right of the frame view.
    GroupBox* ViewChoice;           // " Ansicht "
    QRadioButton* ViewCamera;       // "Kamerabild (Lichtlaufzeit und Kontraktion)", checked
    QRadioButton* ViewContraction;  // "Nur Lorentz-Kontraktion (gemessen)"
    QRadioButton* ViewLightTravel;  // "Nur Lichtlaufzeit (ohne Kontraktion)"
    QCheckBox* ComparisonCheck;     // "Vergleichsbild darunter": show ComparisonScroll
    QComboBox* ComparisonChoice;    // the view of the comparison frame
    QPushButton* OwnPictureButton;  // "Eigenes Bild …": load a picture file
    QPushButton* SaveButton;        // "Bild speichern …": the frame view(s) as PNG
    QPushButton* RunExportButton;   // "Lauf exportieren …": GIF or PNG folder
    QPushButton* WorksheetButton;   // "Arbeitsblatt …": PDF for a lesson
    QLabel* ZoomLabel;              // the frame views' magnification
    QPushButton* ZoomOutButton;     // "−"
    QPushButton* ZoomResetButton;   // "1×"
    QPushButton* ZoomInButton;      // "+"
    QLabel* TempoLabel;             // "Tempo"
    QComboBox* TempoChoice;         // 1×, ½×, ¼×, ⅛× of the normal pace
    QCheckBox* SamplingCheck;       // "Lückenlos": area sampling, unchecked at start
    QCheckBox* SpacetimeCheck;      // "Raumzeit-Diagramm": its window, unchecked at start
    QCheckBox* RunPlotCheck;        // "Lauf als Kurve": its window, unchecked at start
    QCheckBox* ProjectionCheck;     // "Himmelsansicht": the sky view, unchecked at start

    // Readouts of the instant shown, updated with every frame.
    GroupBox* ReadoutPanel;        // " Momentaufnahme "
    QLabel* SpeedReadout;          // v/c
    QLabel* LorentzFactorReadout;  // gamma, three decimals
    QLabel* CameraTimeReadout;     // camera time t
    QLabel* ShiftReadout;          // object shift
    QLabel* AbreastReadout;        // the column index level with the camera
    QLabel* SeenColumnReadout;     // the object column under the pointer, or "—"
    QLabel* EmissionTimeReadout;   // when the light seen there left, or "—"
    QLabel* RulerReadout;          // frame length / rest length = ratio
    // "Erklärungen": what every readout counts and the frame's marks mean,
    // over the rest view while it is down.
    QPushButton* ExplanationsButton;
    ExplanationPanel* Explanations;

    // On the frame views: their captions while both show, and the note that
    // a run ended before the object appeared to pass the camera.
    QLabel* FrameCaption;
    QLabel* ComparisonCaption;
    QLabel* RunEndNote;

    // Comparison frame view: the same instant in a second view, below the
    // layout, scrolled together with the frame view; hidden until chosen.
    QScrollArea* ComparisonScroll;
    PaintBox* ComparisonView;  // draws the comparison frame

    // Solid objects (die, globe, posts), traced per pixel in their rest
    // frame; choosing one takes the check from the object choice.
    GroupBox* SolidChoice;                      // " Körper (3D) "
    std::array<QRadioButton*, 3> SolidChoices;  // in the order of kBuiltInSolids
    QLabel* SolidDistanceNote;  // the least distance, while the camera is closer; the sky
                                // view undefined at distance 0

    // The language switch, under the readouts.
    GroupBox* LanguageChoice;       // " Sprache "
    QRadioButton* LanguageGerman;   // "Deutsch", checked at start
    QRadioButton* LanguageEnglish;  // "English"

    // Starts making the picture in `path` the object, as "Eigenes Bild …"
    // and a dropped file do; it is decoded on a worker thread behind the
    // notice "… wird geladen …", the window answering meanwhile. Once
    // decoded it becomes the object as choosing one of the built-in
    // objects does (the Reset follows): scaled to fit 410 x 300, centred on
    // white. A file that cannot be used changes nothing and gets a message
    // naming it and the reason. A load in progress is cancelled.
    void LoadOwnPicture(const QString& path);
    // The file being loaded; empty when none.
    const QString& LoadingPicture() const { return pictureLoader_.Loading(); }
    // The notice shown while a picture loads, with its cancel button.
    const LoadingNotice& PictureLoadingNotice() const { return *loadingNotice_; }
    // The message about the last refused picture or failed export.
    QMessageBox* RefusalMessage() const { return warning_.Box(); }

    // What the save dialogs hand over. SaveFrame writes the frame view (both
    // frames stacked while the comparison is shown) as a PNG at once; the
    // run and the worksheet are written on a worker thread behind a
    // progress dialog (ExportInProgress), with the current settings.
    bool SaveFrame(const QString& path);
    void ExportRun(const QString& path);
    // The run's measurements (LessonModel::MeasurementCsv) at once; a solid
    // is refused with a message.
    bool ExportMeasurements(const QString& path);
    void WriteWorksheet(const QString& path);
    // The export started last; a new one, or a granted close, cancels it.
    ExportJob* ExportInProgress() const { return exports_.Current(); }

    // Pointing and measuring in the frame view and in the comparison view.
    FrameProbe& FrameViewProbe() const { return *frameProbe_; }
    FrameProbe& ComparisonProbe() const { return *comparisonProbe_; }

    // Presentation mode (F11, "Präsentation"; Esc or F11 leave it): the
    // frames across the whole screen, large readouts and one slim bar of
    // controls, over a full-screen window; leaving restores the window as
    // it was.
    void SetPresentation(bool on);
    bool IsPresenting() const;
    PresentationView* Presentation() const { return presentation_; }
    SpacetimeDiagramView* SpacetimeDiagram() const { return spacetimeView_; }
    RunPlotView* RunPlotWindow() const { return runPlotView_; }
    // The solid that is the object; nothing while a picture is.
    const SolidObject* ChosenSolid() const { return model_->Object().Solid(); }

    // Index into layout::kZoomFactors of the frame views' magnification.
    int ZoomStep() const { return zoom_->Step(); }

  protected:
    void showEvent(QShowEvent* event) override;
    // A change of the installed translations: every text anew.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The full or the compact arrangement for the window's new size.
    void resizeEvent(QResizeEvent* event) override;
    // Return and Enter on a focused button click it; Ctrl + the mouse
    // wheel over a frame view zooms; picture files dropped on the rest
    // view are loaded. (The keys of keys::kKeyBindings are shortcuts.)
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void InfoPartButtonClick();
    void Button8Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void PaintBox1Paint(QPainter& painter);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void ViewChange();
    void OwnPictureClick();
    void OwnPictureLoaded(const QString& path, const PictureLoader::Outcome& outcome);
    void SaveClick();
    void RunExportClick();
    void MeasurementExportClick();
    void WorksheetClick();
    void ComparisonChange();
    void ComparisonViewPaint(QPainter& painter);
    // A key of keys::kKeyBindings, whatever control has the focus.
    void KeyPressed(keys::KeyAction action);
    void SpaceKey();
    void FullScreenKey();
    // Esc: cancels a picture being loaded, or else removes the rulers.
    void CancelKey();
    void StepForwardClick();
    void StepBackClick();
    void TempoChange();
    void SamplingChange();
    void ProjectionChange();
    void LanguageClick();
    // A value typed into Edit1, Edit2 or ShiftEdit, taken when Return is
    // pressed or the box is left: the setting (or the hand-shift bar)
    // takes it, or the box is marked with the reason it is refused.
    void TypedValueFinished(TypedField field, QLineEdit* edit);

  private:
    // Unit1Layout.cpp
    void CreateControls();
    void CreateWorkingArea();
    void CreateCommandPanel();
    void CreateFrameView(QWidget* frameArea);
    void CreateRestView();
    void CreateSettings();
    void CreateManualShiftPanel();
    void CreateInfoPanel();
    void CreateViewPanel();
    void CreateReadouts();
    void CreateComparisonView();
    QLabel* CreateFrameNote(QScrollArea& view, QStringView name, QPoint at);
    void CreateLanguagePanel();
    void CreatePresentation();
    void CreateSolidPanel();
    // The check box in the column, and the diagram's window it opens
    // (Unit1Diagram.cpp), made once the frame view's probe exists.
    void CreateSpacetimeCheck();
    void CreateSpacetimeDiagram();
    // The frame columns the frame view shows, which the diagram lines up
    // with.
    SpacetimeDiagramView::Columns ShownColumns() const;
    void RetranslateSpacetimeDiagram();
    void ShowSpacetimeDiagram(bool shown);
    void ShowRunPlot(bool shown);
    // Presentation mode shows an open diagram under its frame, as wide,
    // over all 1500 columns; leaving it puts the diagram back.
    void PlaceSpacetimeDiagram(bool presenting);
    QRect OnScreen(QPoint topLeft, int width, std::optional<int> bottom = std::nullopt) const;
    void CreateShortcuts();
    void CreateLessonPrompts();
    void KeepRoomForLessonPrompt();
    void SetTabOrder();

    // Unit1Texts.cpp
    void RetranslateUi();
    // Why a typed value is refused, with the field's range.
    QString TypedRefusalText(TypedField field, TypedValue::Refusal refusal) const;
    int TypedMaximum(TypedField field) const;
    // Installs the lesson's language and words every text in it.
    void ApplyLanguage();
    // The captions of the views, the step widths and the Tempo, as the
    // window's controls, the presentation bar and the menus show them.
    QStringList ViewCaptions() const;
    // Shows a part of the info page and names the other on InfoPartButton.
    void ShowInfoPart(LanguageSwitch::InfoPart part);
    void RetranslateInfoPart();

    void ConnectHandlers();
    // Every control that shows a setting follows the model (SettingBinding).
    void CreateBindings();
    // What the window shows of the model's events besides the settings:
    // the object, the frame's readouts, the notes.
    void LessonChanged(const LessonModel::Event& event);
    Simulation& Run() const { return model_->Run(); }
    void QueueQuit();
    // The readouts for the frame last shown.
    void UpdateReadouts();
    // The pointer's and the ruler's readouts, for the frame on show.
    void UpdateReadingReadouts();
    // A ruler laid in one frame view removes the other's.
    void RulerChanged(FrameProbe& changed);
    void UpdateFrameCaptions();
    // The comparison frame view shown while the comparison is on and the
    // info page does not cover the frames.
    void ShowComparisonView();
    // Unit1Solids.cpp: the notes on the least camera distance and on a run
    // that ended before the object appeared to pass the camera.
    void UpdateNotes();
    // True, with the note as a warning, where the camera is too close to the
    // chosen solid for an export; the rotation worksheet of the solid.
    bool RefuseSolidExport();
    void WriteRotationWorksheet(const QString& path);
    // Unit1Reading.cpp, with the functions above from UpdateReadingReadouts.
    void CreateProbes();
    void PaintMagnified(QPainter& painter, const QImage& frame) const;
    void ShowMessage(const QString& text);
    void StartExport(const QString& path, const QString& label, int steps, ExportJob::Work work);
    // The object choice's buttons in the order of ObjectCatalogue::kObjects.
    std::array<QRadioButton*, ObjectCatalogue::kCount> ObjectChoices() const;
    // What the worksheet calls the snapshot's object: the catalogue's
    // title, or an own picture's file name.
    static QString WorksheetObjectTitle(const LessonSnapshot& lesson);
    // Where the camera marker of the frame shown lies; nothing before the
    // start frame.
    std::optional<QPoint> MarkerPosition() const;
    void NativeWindowDestroyed();

    QScrollArea* workingArea_ = nullptr;
    std::chrono::nanoseconds framePeriod_;
    // The radio buttons' style; a child of the window.
    QStyle* style_ = nullptr;
    SteadySimulationClock clock_;
    std::optional<FormSimulationView> view_;
    // Held by pointer: the window's const queries reach the run control.
    std::unique_ptr<LessonModel> model_;
    SettingBinding* binding_ = nullptr;
    // Views FrameBitmap's memory; drawn on every paint of PaintBox1.
    QImage frameImage_;
    bool activationQueued_ = false;
    bool activated_ = false;
    bool closing_ = false;
    bool endWithoutAsking_ = false;
    WarningMessage warning_{*this};
    PictureLoader pictureLoader_;
    std::optional<LoadingNotice> loadingNotice_;
    ExportController exports_{*this};
    std::optional<FrameZoom> zoom_;
    std::optional<LanguageSwitch> languageSwitch_;
    // Views the comparison frame's memory.
    QImage comparisonImage_;
    std::optional<WindowDestroyWatch> destroyWatch_;
    PresentationView* presentation_ = nullptr;
    std::optional<LessonGuide> guide_;
    LessonList* lessonList_ = nullptr;
    LessonPrompt* lessonPrompt_ = nullptr;
    LessonPrompt* presentationPrompt_ = nullptr;
    TeacherPage* teacherPage_ = nullptr;
    // The window's state before presentation mode.
    Qt::WindowStates statesBeforePresentation_;
    FrameProbe* frameProbe_ = nullptr;
    SpacetimeDiagramView* spacetimeView_ = nullptr;
    RunPlotView* runPlotView_ = nullptr;
    // The diagram's window has been placed under the frame view once; after
    // that it stays where the user puts it.
    bool spacetimePlaced_ = false;
    bool runPlotPlaced_ = false;
    QRect spacetimeGeometryBeforePresentation_;
    FrameProbe* comparisonProbe_ = nullptr;
    // Presentation mode's frame and comparison frame.
    std::array<FrameProbe*, 2> presentationProbes_{};
    // The probe whose ruler the readout shows.
    FrameProbe* rulerProbe_ = nullptr;
    FrameSurface SurfaceOf(const FrameProbe& probe) const;
    // The captions left of the readouts: speed, gamma, time, shift, the
    // column abreast, the pointer's column and time, the ruler.
    static constexpr std::size_t kReadoutRows = 8;
    std::array<QLabel*, kReadoutRows> readoutCaptions_{};
    // The values beside them, in the same order.
    std::array<QLabel*, kReadoutRows> readoutValues_{};
    // Their places in the readout group, for their way back from the bar.
    std::array<QRect, kReadoutRows> readoutCaptionPlaces_{};
    std::array<QRect, kReadoutRows> readoutValuePlaces_{};

    // Unit1Compact.cpp: the window on a screen smaller than its layout.
    enum class CompactMenu { kFile, kView, kLanguage, kHelp };
    void CreateCompactLayout();
    void RetranslateCompactMenus();
    // Rebuilt each time it opens, from the controls it acts through.
    void FillCompactMenu(CompactMenu which);
    void MoveReadouts(bool toBar);
    void ArrangeFor(QSize window);
    void ShowCompactBars();
    std::optional<CompactLayout> compactLayout_;
    QMenuBar* menuBar_ = nullptr;  // "Datei", "Ansicht", "Sprache", "Hilfe"
    std::array<QMenu*, 4> compactMenus_{};
    QWidget* readoutBar_ = nullptr;  // the readouts under the layout
};

}  // namespace relcam
