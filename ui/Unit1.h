#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <optional>

#include "simulation/Simulation.h"
#include "simulation/SimulationClock.h"
#include "ui/FormSimulationView.h"

class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QShowEvent;
class QStyle;

namespace relcam {

class GroupBox;
class PaintBox;
class PictureBox;
class Shape;

// The program's one window, Form1. It owns every control and, through its
// picture holders, every picture. Its handlers turn a control event into
// one call of the run control; the run control does the work and reaches
// back through FormSimulationView.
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
    const Raster& FrameBitmap() const;
    // What FrameBitmap was last computed from.
    const ComputedFrame& LastComputedFrame() const;
    bool IsRunning() const;
    // True once FormActivate has computed the start frame.
    bool IsActivated() const { return activated_; }

    // Controls, children of the window in creation order; later ones lie
    // above earlier ones. Owned by their Qt parents.
    PictureBox* Image3;
    PictureBox* Image4;
    PictureBox* Image5;
    PictureBox* Image6;
    PictureBox* Image7;
    QFrame* Panel5;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button5;
    QPushButton* Button2;
    QPushButton* Button6;
    QScrollArea* ScrollBox1;
    PictureBox* Image1;
    PaintBox* PaintBox1;
    QFrame* Panel6;
    PictureBox* Image2;
    Shape* Shape1;
    QLabel* Label5;
    GroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton8;
    QRadioButton* RadioButton9;
    QRadioButton* RadioButton10;
    GroupBox* GroupBox2;
    QScrollBar* ScrollBar1;
    QLineEdit* Edit1;
    GroupBox* GroupBox3;
    QScrollBar* ScrollBar2;
    QLineEdit* Edit2;
    GroupBox* GroupBox4;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QFrame* Panel2;
    QLabel* Label2;
    QPushButton* Button8;
    QScrollBar* ScrollBar3;
    QFrame* Panel1;
    PictureBox* Image8;
    QLabel* Label1;
    QPushButton* Button7;

  public slots:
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

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void CreateCommandPanel();
    void CreateFrameView(QWidget* frameArea);
    void CreateRestView();
    void CreateSettings();
    void CreateManualShiftPanel();
    void CreateInfoPanel();
    void SetTabOrder();
    void ConnectHandlers();
    // Object choice: Image2 takes a copy of `source`'s picture, then the
    // Reset button is clicked.
    void ChooseObject(const PictureBox& source);

    std::chrono::nanoseconds framePeriod_;
    // The radio buttons' style; a child of the window.
    QStyle* style_ = nullptr;
    SteadySimulationClock clock_;
    std::optional<FormSimulationView> view_;
    std::optional<Simulation> simulation_;
    // Views FrameBitmap's memory; drawn on every paint of PaintBox1.
    QImage frameImage_;
    bool activationQueued_ = false;
    bool activated_ = false;
    // Set once the close has been granted. A Start still queued behind the
    // close must not begin a run: a run paused on the hidden window would
    // keep the ending program alive.
    bool closing_ = false;
};

}  // namespace relcam
