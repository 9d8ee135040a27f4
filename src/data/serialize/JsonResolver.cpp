/*
 * Registers formatters for observables of six value types and joins this resolver with those for
 * the save, the built-in types and the tables. The joined resolver becomes the serializer's
 * default, so this must run before anything relies on that default.
 */
#include "data/serialize/JsonResolver.h"

#include "data/serialize/MasterDataJsonResolver.h"
#include "data/serialize/ReactivePropertyJsonFormatter.h"
#include "data/serialize/UserDataJsonResolver.h"
#include "engine/io/json/CompositeResolver.h"
#include "engine/io/json/JsonSerializer.h"

namespace Vantor::Serialize {

JsonResolver::JsonResolver() {
    Add<ReactiveIntPropertyJsonFormatter, ReactiveLongPropertyJsonFormatter, ReactiveBoolPropertyJsonFormatter,
        ReactiveStringPropertyJsonFormatter, ReactiveFloatPropertyJsonFormatter, ReactiveDoublePropertyJsonFormatter>();
}

void JsonResolver::InitializeResolverIfNeeded() {
    // Sets the flag and reads its old value in one step, so later calls return here.
    if (std::exchange(s_initialized, true))
        return;
    static const Engine::CompositeResolver composite({
        &Instance(),
        &Formatters::UserDataJsonResolver::Instance(),
        &Engine::BuiltinResolver::Instance(),
        &Formatters::MasterDataJsonResolver::Instance(),
    });
    Engine::JsonSerializer::SetDefaultResolver(composite);
}

} // namespace Vantor::Serialize
