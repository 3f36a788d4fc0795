#pragma once
// The width of a list shared out among its columns, so that no title or cell
// is cut while the list has width to spare.
class QTreeView;

namespace dialogs {

// Each shown column becomes at least as wide as its title and its widest
// cell; the column that needs the most (a list's names) takes the width left
// over at the right. When the columns are wider than the list, that column
// gives back what it has over its needs first, then the others give back what
// they have over theirs, then that column down to its title. Done again as
// the list's width changes; call it again once the rows change.
void repartirColumnas(QTreeView* p_Lista);

}  // namespace dialogs
