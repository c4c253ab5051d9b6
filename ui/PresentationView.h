#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "content/KeyTable.h"

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace relcam {

class GroupBox;
class ScaledFrameView;

// Presentation mode: the frame across the screen's whole width, all 1500
// columns, the comparison frame under it when it is on, each with its
// caption; the readouts in type large enough for the back of a room; and
// one slim bar with the controls a lesson needs. It owns no state: every
// control acts through the window's own control (a click, a value), so the
// run, the settings and the keys are the window's, and Refresh mirrors the
// window's controls back. Texts are taken from the window's controls, so
// they follow its language.
class PresentationView : public QWidget {
    Q_OBJECT

  public:
    // The window's controls it mirrors and acts through.
    struct Controls {
        QPushButton* start;
        QPushButton* pause;
        QPushButton* resume;
        QPushButton* reset;
        QPushButton* stepBack;
        QPushButton* stepForward;
        QLabel* tempoLabel;
        QComboBox* tempo;
        std::array<QRadioButton*, 3> views;  // in the order of kViewKinds
        QCheckBox* comparison;
        QComboBox* comparisonChoice;
        QCheckBox* sampling;
        GroupBox* speedGroup;
        QScrollBar* speed;
        QLineEdit* speedText;
        GroupBox* distanceGroup;
        QScrollBar* distance;
        QLineEdit* distanceText;
        GroupBox* stepGroup;
        std::array<QRadioButton*, 5> steps;
        std::array<QLabel*, 4> readoutCaptions;
        std::array<QLabel*, 4> readoutValues;
    };
    // A key's action, as the window performs it.
    using Act = std::function<void(keys::KeyAction)>;
    using Query = std::function<bool()>;

    // `frame` and `comparison` view the window's frame memories.
    PresentationView(const Controls& controls, const QImage& frame, const QImage& comparison,
                     Act act, Query running, std::function<void()> leave, QWidget* parent);

    // Every control, caption and readout as the window's now are; nothing
    // while hidden.
    void Refresh();
    // The frames painted anew (after a frame has been computed).
    void ShowFrames();

    QPushButton* PlayButton() const { return play_; }
    QPushButton* LeaveButton() const { return leave_; }
    QSlider* SpeedSlider() const { return speed_; }
    QComboBox* ViewChoice() const { return view_; }
    const std::array<QLabel*, 4>& ReadoutValues() const { return values_; }
    ScaledFrameView* FrameView() const { return frameView_; }
    ScaledFrameView* ComparisonView() const { return comparisonView_; }
    QLabel* FrameCaption() const { return frameCaption_; }
    QLabel* ComparisonCaption() const { return comparisonCaption_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateBar();
    void Connect();
    // Type sizes for the window's height: readouts at least kReadoutPoints,
    // growing with the screen.
    void ScaleType();
    void FitFrames();
    void Retranslate();
    void RefreshRun();

    Controls window_;
    Act act_;
    Query running_;

    QLabel* frameCaption_;
    ScaledFrameView* frameView_;
    QLabel* comparisonCaption_;
    ScaledFrameView* comparisonView_;
    std::array<QLabel*, 4> captions_{};
    std::array<QLabel*, 4> values_{};
    QWidget* readouts_;
    QWidget* bar_;
    QPushButton* play_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* reset_;
    QLabel* tempoLabel_;
    QComboBox* tempo_;
    QComboBox* view_;
    QCheckBox* comparison_;
    QComboBox* comparisonChoice_;
    QCheckBox* sampling_;
    QLabel* speedLabel_;
    QSlider* speed_;
    QLabel* distanceLabel_;
    QSlider* distance_;
    QLabel* stepLabel_;
    QComboBox* step_;
    QPushButton* leave_;
};

}  // namespace relcam
