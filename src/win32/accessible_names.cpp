// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/accessible_names.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "win32/run_time_lookups.h"

namespace quillon::win32 {

namespace {

// Answers a control's WM_GETOBJECT for its client area with a wrapper round the system's standard
// accessible object. AnnotateControl copies the caller's strings and values into a heap Annotation
// and attaches it through a window subclass. AnswerWithNames, the subclass procedure, builds a new
// NamedAccessible for each such question and lets oleacc turn it into the message's result. The
// wrapper answers for the control itself where something was given and forwards the rest. The
// Annotation lives until WM_NCDESTROY, a wrapper until its last COM reference goes.
constexpr UINT_PTR kSubclassId = 5;

// The explicit length makes an empty text an allocated, empty BSTR instead of a null one. Whoever
// receives it frees it with SysFreeString.
BSTR Copy(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// The type is tested first, since lVal means something only in a VT_I4. Other ids stand for
// elements inside the control, which keep their standard answers.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The flags tell an empty text that was given from none at all. Role and state masks need no flag:
// 0 leaves the standard answer.
struct Annotation {
    std::wstring name, description;
    bool hasName = false, hasDescription = false;
    long role = 0, statesAdded = 0, statesRemoved = 0;
};

// The standard object, with our name, description, role and states for the control itself.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to inner without an AddRef; the destructor releases it.
    NamedAccessible(IAccessible* inner, const Annotation& annotation)
        : inner_(inner), annotation_(annotation) {}
    // A copy would release inner_ a second time.
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, IID_IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference of its own, which the caller releases.
            AddRef();
            return S_OK;
        }
        // Not the standard object's others (IEnumVARIANT, IOleWindow, ...): their
        // QueryInterface would answer IUnknown with the standard object, another identity.
        // Readers do without them, through get_accChild and the window's own object.
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because references_ is gone after delete this.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return inner_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return inner_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return inner_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return inner_->Invoke(id, iid, locale, flags, parameters, result, exception, wrong);
    }
    // IAccessible: the name and the description are ours, the rest the standard object's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The null check belongs to this branch alone; a forwarded call leaves its arguments to
        // the standard object.
        if (annotation_.hasName && IsSelf(child)) {
            if (!name) return E_POINTER;
            *name = Copy(annotation_.name);
            return S_OK;
        }
        return inner_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (annotation_.hasDescription && IsSelf(child)) {
            if (!description) return E_POINTER;
            *description = Copy(annotation_.description);
            return S_OK;
        }
        return inner_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return inner_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return inner_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return inner_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return inner_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // For example, ROLE_SYSTEM_LINK here makes an owner-drawn button announce itself as a
        // link.
        if (annotation_.role && IsSelf(child)) {
            if (!role) return E_POINTER;
            role->vt = VT_I4;
            role->lVal = annotation_.role;
            return S_OK;
        }
        return inner_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // Asked afresh on each call, because states such as focused or disabled change while the
        // control lives. The answer is then edited, not replaced.
        const HRESULT result = inner_->get_accState(child, state);
        // Bits are removed after they are added, so a bit in both masks ends up cleared. A
        // standard state of 0x4 with 0x100 added and 0x4 removed becomes 0x100.
        if (SUCCEEDED(result) && state && state->vt == VT_I4 && IsSelf(child))
            state->lVal = (state->lVal | annotation_.statesAdded) & ~annotation_.statesRemoved;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return inner_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override {
        return inner_->get_accFocus(focused);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override {
        return inner_->get_accSelection(selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return inner_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return inner_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return inner_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return inner_->put_accValue(child, value);
    }

private:
    // Private, so that the object can only live on the heap and end through Release.
    ~NamedAccessible() { inner_->Release(); }

    IAccessible* inner_;
    // A copy, because a client may still hold this object after the window has deleted its own
    // Annotation.
    const Annotation annotation_;
    // Starts at 1 for the creator, AnswerWithNames, which gives that reference back.
    LONG references_ = 1;
};

LRESULT CALLBACK AnswerWithNames(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
    auto* annotation = reinterpret_cast<Annotation*>(data);
    // The object id is 32 bits wide, so lParam is cut to a LONG: OBJID_CLIENT is -4, and
    // 0x00000000FFFFFFFC in a 64-bit lParam would not compare equal to it.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const RunTimeLookups& oleacc = Lookups(SystemDll::oleacc);
        IAccessible* standard = nullptr;
        // If a function is missing or the standard object cannot be made, the message goes on to
        // the control, which answers as if it had no annotation.
        if (oleacc.CreateStdAccessibleObject && oleacc.LresultFromObject &&
            SUCCEEDED(oleacc.CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                       reinterpret_cast<void**>(&standard))) &&
            standard) {
            auto* named = new NamedAccessible(standard, *annotation);
            const LRESULT answer = oleacc.LresultFromObject(IID_IAccessible, wParam, named);
            // LresultFromObject holds its own reference while the answer is in use. If it failed,
            // this release deletes the wrapper and with it the standard object.
            named->Release();
            return answer;
        }
    }
    // The last message a window gets. The subclass goes before its data, so no later call can see
    // the freed pointer, and the message still travels on below.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, AnswerWithNames, kSubclassId);
        delete annotation;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// Must run on the thread that owns the control, since SetWindowSubclass does not work across
// threads.
void AnnotateControl(HWND control, const AccessibleAnswer& answer) {
    if (!control) return;
    auto* annotation = new Annotation;
    annotation->hasName = answer.name != nullptr;
    annotation->hasDescription = answer.description != nullptr;
    // Tested because a std::wstring must not be built from a null pointer.
    if (answer.name) annotation->name = answer.name;
    if (answer.description) annotation->description = answer.description;
    annotation->role = answer.role;
    annotation->statesAdded = answer.statesAdded;
    annotation->statesRemoved = answer.statesRemoved;
    // On success the subclass owns the annotation; on failure it is still ours to delete, and the
    // control keeps its standard answers.
    if (!SetWindowSubclass(control, AnswerWithNames, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(annotation)))
        delete annotation;
}

}  // namespace quillon::win32
