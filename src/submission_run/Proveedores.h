#pragma once
// What the main program registers of the submission run: the submission
// object and the submission manager of its print and internet command, and
// the certificate run of the donor windows.
namespace submission_run {

void RegistrarProveedores();

}  // namespace submission_run
