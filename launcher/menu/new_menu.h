// The shell's New menu: one item per registered New-document handler, and the handler call
// that makes a new document.
#pragma once
#include <string>

struct MenuItem;

// Appends one New-document item per handler with a display name, in registry order; returns
// the number of items in menuItems.
int InsertNewMenu();

// Makes and adds a New-document item labelled displayName; its command text names the
// handler: "#NAME(<display name>)", or "#NAME(<display name>) #PATH(<handler>)" when a handler
// name is given.
MenuItem* MakeNewDocumentItem(const std::u16string& displayName,
                              const std::u16string* handlerName);

// Handler of New-document items and of "#MENUNEW": the handler whose display name is the
// "#PATH" value of the command text (else its "#NAME" value), compared without regard to
// case, creates a new document. Returns 0.
int CreateNewDocument(MenuItem& item);
