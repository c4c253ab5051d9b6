#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "imaging/Raster.h"
#include "simulation/ComputedFrame.h"
#include "ui/Unit1.h"

class QScrollBar;

namespace relcam::test {

// One seeded session of random user actions on the real window, frames
// following each other without pause: every button, radio button, scroll
// bar, the views and the comparison, the keys (Space, R, F11, zoom, Esc),
// own pictures (good, refused, slow and hostile files, loaded as the file
// dialog would, and cancelled),
// the info page and the close box, issued while idle, running and paused.
// Each action schedules the next before it acts, so whatever pumps events
// inside it (a run, Reset, "Bild berechnen") receives the next action
// nested. After a close the application's event loop must end; the session
// then opens a fresh window and goes on.
//
// After every action the window's invariants are checked. The first broken
// one ends the session; Report() then names the seed and the action (the
// same seed and action count replay the session exactly), and
// RecentActions() lists what led up to it.
class RandomSession : public QObject {
    Q_OBJECT

  public:
    RandomSession(std::uint32_t seed, int actionCount);
    ~RandomSession() override;

    // Runs all actions under the application's event loop (QApplication::exec).
    void Run();

    bool Failed() const { return failure_.has_value(); }
    // The seed, the failing action's number, what broke, and how to replay.
    QString Report() const;
    // The actions up to the failure, one a line.
    QString RecentActions() const;

  private:
    enum class Kind { kButton, kRadioButton, kScrollBar, kComboBox, kKey, kOwnPicture, kCloseBox };

    struct Action {
        Kind kind;
        QWidget* control;  // nullptr for the close box
        int weight;
    };

    struct Failure {
        int actionIndex;
        QString what;
    };

    void Schedule();
    void Step();
    void Act();
    void Finish();
    void Do(const Action& action, int index);
    std::vector<Action> AvailableActions() const;
    bool Reachable(const QWidget* control) const;
    // Each logs itself before acting, so that the actions nested inside it
    // follow it in the log; returns what it did.
    QString Perform(const Action& action, int index, const QString& situation);
    QString MoveScrollBar(QScrollBar* scrollBar, int index, const QString& situation);
    QString PressKey(int index, const QString& situation);
    QString LoadOwnPicture(int index, const QString& situation);
    void Log(int index, const QString& description, const QString& situation);
    QString Situation() const;

    void CheckInvariants(int index, const QString& description);
    void CheckControlsAgree(int index, const QString& description);
    void CheckQuietFrame(int index, const QString& description);
    void CheckQuietViews(int index, const QString& description);
    void CheckProgress();
    void ReplaceWindow();
    void Fail(int index, const QString& what);

    std::uint32_t seed_;
    int actionCount_;
    std::mt19937 random_;
    std::unique_ptr<TForm1> form_;

    int performed_ = 0;
    // Every action done, the session's closing ones included.
    int actionsDone_ = 0;
    // Steps still to pass without input while the user watches.
    int idleSteps_ = 0;
    // Actions of this session on the stack.
    int depth_ = 0;
    // The window was closed; the event loop has yet to end.
    bool closing_ = false;
    QString closedBy_;
    bool finished_ = false;
    bool loopAnswered_ = false;
    std::vector<QString> log_;
    std::optional<Failure> failure_;

    // Notices a session that stops getting anywhere.
    QTimer watchdog_;
    int progress_ = 0;
    int progressAtLastCheck_ = -1;

    // The last frame computed for the quiet-moment check, and what from.
    // Own pictures, and the object pictures of those that load.
    QTemporaryDir pictureFolder_;
    std::vector<QString> ownPictures_;
    // The object pictures of those that load.
    std::vector<Raster> ownObjects_;

    std::optional<ComputedFrame> expectedFrom_;
    Raster expectedObject_;
    Raster expectedFrame_;
};

}  // namespace relcam::test
