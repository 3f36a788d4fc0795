#pragma once
// The main window's attached-documents commands: the providers that the
// program registers for the answer to a requirement and the appeal.
namespace attached_documents {

// Fills in the requirement-answer and appeal providers of the main window.
void RegistrarProveedores();

}  // namespace attached_documents
