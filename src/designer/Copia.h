#pragma once
// Copy and paste of sections and items as text in the layout file's own block format, so a copy
// can be read, mailed and pasted back, and pasting runs through the file reader's checks.
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Componente.h"

class QMimeData;

namespace quadrel {

// Our own clipboard type; plain text goes beside it for other programs.
inline constexpr const char* kTipoMimeCopia = "application/x-quadrel-blocos";

// The object and everything it owns as nested blocks (the file's text without its first line).
std::string TextoDaCopia(const TComponent& objeto);

// What a pasted text holds: sections or items, never both, owner-less and without names (the
// names a copy carries would clash with the target's; files are renamed on every read anyway).
struct TCopiaLida {
  std::vector<std::unique_ptr<TComponent>> Sessoes;
  std::vector<std::unique_ptr<TComponent>> Itens;
};

// Reads a copy: one section or item block, or a whole layout (with or without the file's first
// line, whose sections are taken). Throws ELeitura with the reader's message when the text is not
// a valid block; a block of another class is refused the same way.
TCopiaLida LeCopia(std::string_view texto);

// The clipboard's contents for a copy, and the text a paste reads (our type first, then text).
std::unique_ptr<QMimeData> DadosDaCopia(const TComponent& objeto);
std::string TextoParaColar(const QMimeData& dados);

}  // namespace quadrel
