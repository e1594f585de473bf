// The session owns the document: its writers set the writable instance directly.
void SetDocumentName(std::string name) {
    gLiveDocument.outName = std::move(name);
}

// It owns the running show too.
void ClearShowFullScreen() {
    gLiveShow.fullScreen = false;
}
