#pragma once
// Files a program writes for a while and removes or renames when it is done:
// an archive beside its final name while it is checked, a copy under a
// temporary name, the work files of the temporary folder. A program killed
// halfway leaves them behind, and nobody else knows them for what they are.
//
// The rule for removing them is one: a regular file of this user, named as
// its writer names them, that no program holds locked (by either kind of
// lock: the holds here, and the locks of a database's lock file) and that
// has not changed for a minute (a writer that takes no lock keeps touching
// its file). The files that go with one of them (a database's journal and
// lock file) go by the same rule, and only once it is gone. A folder may be
// a network folder that another workstation writes to at the same moment,
// so a writer holds each such file locked for as long as it lives (hold);
// the lock goes with the program however it ends.
#include <QRegularExpression>
#include <QString>
#include <functional>

namespace plat::temporaries {

// Keeps the file at `path` locked (a shared lock on a descriptor of its own,
// which a check for leftovers cannot take) until it is released, or until
// it is no longer at that path, or the program ends. False when the file
// cannot be opened.
bool hold(const QString& path);
// Lets go of it (nothing when it was not held).
void release(const QString& path);

// Removes from `folder` the leftovers of writers that are gone: regular
// files of this user whose whole name matches `pattern`, that nobody holds
// locked and that have not changed for `idleSeconds`. Anything else stays.
void removeLeftovers(const QString& folder, const QRegularExpression& pattern, int idleSeconds = 60);
// The same, the first time a run asks it for that folder and pattern:
// leftovers appear only when a program dies, and a full folder costs a
// listing.
void removeLeftoversOnce(const QString& folder, const QRegularExpression& pattern, int idleSeconds = 60);

// For a name of a file that goes with another (a database's journal, its
// lock file), the name of that other file in the same folder; an empty
// text for any other name.
using OwnerOf = std::function<QString(const QString& name)>;
// The same, and then the files that went with a file of `folder` that is
// no longer there: while it is, its writer may still be at work on them.
void removeLeftovers(const QString& folder, const QRegularExpression& pattern, const OwnerOf& ownerOf,
                     int idleSeconds = 60);
void removeLeftoversOnce(const QString& folder, const QRegularExpression& pattern, const OwnerOf& ownerOf,
                         int idleSeconds = 60);

// A new empty file beside `target`, for a copy of it to be written under
// until it is whole, made with `mode` (less the umask): ".<name>.XXXXXX" and
// `ending`, hidden and with a mark of its own, so that the cut ones that
// killed runs left beside it, which go first, are never taken for a copy the
// user keeps there ("….backup", "….copia1"). Empty when none could be made
// (errno says why).
QString makeBeside(const QString& target, const QString& ending, int mode);

}  // namespace plat::temporaries
