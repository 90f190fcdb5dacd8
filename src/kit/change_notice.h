#pragma once
// The one notice that the loaded draws changed. The windows send it once a load
// (also the reload that follows a draw edit or an update), a filtered reload or
// a game switch has finished; every open window listens and refreshes from the
// shared tables.
#include <QObject>
#include <QString>

namespace ixo {

// Settings: the loaded game's settings were saved (its name may have changed);
// the draws stay as loaded.
enum class DrawsChange { Load, FilteredReload, GameSwitch, Settings };

class ChangeNotice : public QObject {
    Q_OBJECT
public:
    static ChangeNotice& Instance();

    void Send(DrawsChange change);
    // A whole load of drawFilePath finished: GameSwitch when another file was
    // loaded before, else Load.
    void SendLoaded(const QString& drawFilePath);

    int SentCount() const { return sent_; }
    DrawsChange LastChange() const { return last_; }
    // Forgets the file loaded last and the count (tests).
    void Reset();

signals:
    void DrawsChanged(ixo::DrawsChange change);

private:
    ChangeNotice() = default;
    QString loadedPath_;
    int sent_ = 0;
    DrawsChange last_ = DrawsChange::Load;
};

// Runs `refresh` in `receiver`'s thread on every notice while the receiver lives.
template <typename F>
QMetaObject::Connection OnDrawsChanged(QObject* receiver, F refresh)
{
    return QObject::connect(&ChangeNotice::Instance(), &ChangeNotice::DrawsChanged, receiver, std::move(refresh));
}

} // namespace ixo
