#pragma once
// A test whose pages go to the PDF printer, into a folder of its own.
#include <gtest/gtest.h>

#include "platform/printer/Printer.h"
#include "support/TestSupport.h"

namespace printer_test {

class ImpresoraPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::setPdfFolder(out.path());
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    void TearDown() override {
        plat::printer().killDoc();
        plat::setPdfFolder(QString());
    }
    tessal_test::TempFolder out;
};

}  // namespace printer_test
