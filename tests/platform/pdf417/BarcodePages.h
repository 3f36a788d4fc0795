#pragma once
// The barcode source that the barcode pictures of one page of a printed PDF
// carry: the symbols read back, joined in sequence order and expanded.
#include <QByteArray>
#include <QString>

namespace tessal_test {

// Empty when the page has no barcode or a symbol of its sequence is missing.
// The pictures are extracted into `folder`.
QByteArray barcodeSource(const QString& pdf, int page, const QString& folder);

}  // namespace tessal_test
