#include <QDebug>
#include <QTest>

#include "RandomSession.h"

using relcam::test::RandomSession;

namespace {

// Each seed's session; together they issue several thousand actions. The
// seeds come from the build, which runs each session as a CTest test of
// its own with RELCAM_SESSION_SEED set.
constexpr int kActionsPerSeed = 200;
constexpr quint32 kSeeds[] = {RELCAM_RANDOM_SEEDS};

// The CTest test that replays a session: the one that ran it, or the first
// seed's for a session started by hand.
QString ReplayCommand(quint32 seed, int actions) {
    const QString test = qEnvironmentVariable("RELCAM_SESSION_SEED", QString::number(kSeeds[0]));
    return QStringLiteral(
               "replay: RELCAM_SEED=%1 RELCAM_ACTIONS=%2 ctest -R "
               "'reliability_random_interaction_test.session_seed_%3$' --output-on-failure")
        .arg(seed)
        .arg(actions)
        .arg(test);
}

}  // namespace

class RandomInteractionTest : public QObject {
    Q_OBJECT

  private slots:
    void survivesRandomInteraction_data();
    void survivesRandomInteraction();
};

// RELCAM_SEED (and optionally RELCAM_ACTIONS) replays one session alone;
// otherwise RELCAM_SESSION_SEED names the one session to play, and without
// either every seed plays.
void RandomInteractionTest::survivesRandomInteraction_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    bool seedGiven = false;
    const quint32 replaySeed = qEnvironmentVariable("RELCAM_SEED").toUInt(&seedGiven);
    if (seedGiven) {
        bool countGiven = false;
        const int actions = qEnvironmentVariableIntValue("RELCAM_ACTIONS", &countGiven);
        QTest::addRow("replay of seed %u", replaySeed)
            << replaySeed << (countGiven ? actions : kActionsPerSeed);
        return;
    }
    bool sessionGiven = false;
    const quint32 sessionSeed = qEnvironmentVariable("RELCAM_SESSION_SEED").toUInt(&sessionGiven);
    for (const quint32 seed : kSeeds) {
        if (!sessionGiven || seed == sessionSeed) {
            QTest::addRow("seed %u", seed) << seed << kActionsPerSeed;
        }
    }
}

void RandomInteractionTest::survivesRandomInteraction() {
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    RandomSession session(seed, actions);
    session.Run();
    if (session.Failed()) {
        // A failure message is cut short; the log goes out in full first.
        qWarning().noquote() << session.RecentActions();
        qWarning().noquote() << ReplayCommand(seed, actions);
        QFAIL(qPrintable(session.Report()));
    }
}

QTEST_MAIN(RandomInteractionTest)
#include "RandomInteractionTest.moc"
