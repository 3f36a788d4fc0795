#pragma once
// The main window's import command: the provider of the import manager that
// the program registers.
namespace import {

void RegistrarProveedores();

}  // namespace import
