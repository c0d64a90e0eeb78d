#pragma once

namespace velmora {

// A visitor made of lambdas, one per alternative: std::visit(Overloaded {...}, variant). A
// variant alternative that no lambda takes fails to compile.
template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace velmora
