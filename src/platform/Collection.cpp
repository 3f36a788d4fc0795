#include "platform/Collection.h"

namespace plat {

QString foldKey(const QString& key) {
    // Case folds for accented letters too ("Á" and "á" are one key), but an
    // accent still tells letters apart ("AÑO" is not "ANO").
    return key.normalized(QString::NormalizationForm_C).toCaseFolded();
}

}  // namespace plat
