#pragma once
// The one base of every error the engine raises: it carries the system's own message.
#include <stdexcept>
#include <string>

namespace quadrel {

// A value that does not fit its property: raised alike by the property layer, the component
// text reader and the block parser.
inline constexpr const char* kMensagemValorInvalido = "Invalid property value";

// Messages are Windows-1252 text, like every engine string.
class EErro : public std::runtime_error {
 public:
  explicit EErro(const std::string& mensagem) : std::runtime_error(mensagem) {}
  std::string Mensagem() const { return what(); }
};

// A text that does not convert to a number ("'%s' is not a valid integer value", ...).
class EConversao : public EErro {
 public:
  using EErro::EErro;
};

// Reading a component block or a layout file failed.
class ELeitura : public EErro {
 public:
  using EErro::EErro;
};

// The operating system refused a file operation.
class EArquivo : public EErro {
 public:
  using EErro::EErro;
};

}  // namespace quadrel
