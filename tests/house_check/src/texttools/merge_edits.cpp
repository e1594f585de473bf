// Two writes of the document outside the session, which owns it, among reads and calls of its writers.
void Renamed(const std::string& name) {
    if (gDocument.outName != name) SetDocumentName(name);
    gLiveDocument.changed = true; // the session's writable instance, named outside the session
    MarkDocumentChanged();
    // gLiveDocument.changed = true; in a comment is not a write.
}

void Cleared() {
    const_cast<ScriptDocument&>(gDocument).mergeEntries = {}; // the const cast away
    const ScriptDocument& kept = gDocument;
    (void)kept;
}
