/*
 * Sends the static log calls to the engine log, with warnings and errors going through two private
 * helpers. An exception dump builds on these: it logs one summary line, then formats the outer
 * exception and one nested exception as error entries. Apart from that, a single component, made
 * when first asked for, holds the recent lines that AddLog is given.
 */
#include "foundation/util/ZKDebug.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/util/TypeName.h"

void ZKDebug::Log(std::string_view log) { engine::Log::Info(log); }

void ZKDebug::Warning(const std::string& text) { engine::Log::Warning(text); }

void ZKDebug::Error(const std::string& text) { engine::Log::Error(text); }

void ZKDebug::LogNetworkAction(std::string_view output, bool error) {
    if (error) Warning("[Network]" + std::string(output));
}

// The reference is polymorphic, so typeid gives the type that was thrown, not std::exception.
std::string ZKDebug::TypeName(const std::exception& ex) { return FullTypeName(typeid(ex)); }

std::string ZKDebug::ExceptionInfo(const std::exception& ex) {
    // Our exceptions carry neither a source, a stack trace nor the raising method: those lines
    // keep their labels with nothing after them.
    std::string text = "Message: ";
    text += ex.what();
    text += "\nException Type: " + TypeName(ex);
    text += "\nSource: ";
    text += "\nStrackTrace: ";
    text += "\nTargetSite: ";
    return text;
}

void ZKDebug::WriteExceptionInfo(const std::exception& ex) { Error(ExceptionInfo(ex)); }

void ZKDebug::DumpException(const std::exception& ex) {
    engine::Log::Exception(TypeName(ex) + ": " + ex.what());
    Warning("--------- Outer Exception Data ---------");
    WriteExceptionInfo(ex);
    const auto* nested = dynamic_cast<const std::nested_exception*>(&ex);
    // A nested_exception built while nothing was being handled holds a null pointer, which must
    // not be rethrown.
    if (nested == nullptr || !nested->nested_ptr()) return;
    try {
        // Rethrowing is how the stored pointer becomes a readable exception; one level is dumped,
        // not the whole chain.
        std::rethrow_exception(nested->nested_ptr());
    } catch (const std::exception& inner) {
        Warning("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    } catch (...) {
        // An inner value that is no exception has nothing to dump.
    }
}

ZKDebug* ZKDebug::Instance() {
    if (!m_Instance) {
        engine::GameObject* object = engine::GameObject::Create("ZKDebug");
        object->transform()->SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        m_Instance = object->AddComponent<ZKDebug>();
    }
    return m_Instance.Get();
}

void ZKDebug::AddLog(std::string_view log) {
    m_LogList.emplace_back(log);
    while (m_LogList.size() > static_cast<std::size_t>(MAX_LOGS)) m_LogList.pop_front();
}
