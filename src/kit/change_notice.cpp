/*
 * Keeps one program-wide notice that counts and broadcasts draw changes; SendLoaded chooses
 * between a plain load and a game switch.
 */
#include "kit/change_notice.h"

namespace ixo {

ChangeNotice& ChangeNotice::Instance()
{
    static ChangeNotice notice;
    return notice;
}

void ChangeNotice::Send(DrawsChange change)
{
    ++sent_;
    last_ = change;
    emit DrawsChanged(change);
}

void ChangeNotice::SendLoaded(const QString& drawFilePath)
{
    // The first load after start or Reset is Load; loading "b" after "a" is GameSwitch; reloading
    // "a" again is Load.
    const bool switched = !loadedPath_.isEmpty() && loadedPath_ != drawFilePath;
    loadedPath_ = drawFilePath;
    Send(switched ? DrawsChange::GameSwitch : DrawsChange::Load);
}

void ChangeNotice::Reset()
{
    loadedPath_.clear();
    sent_ = 0;
    last_ = DrawsChange::Load;
}

} // namespace ixo
