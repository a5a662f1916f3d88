// Imported first by a test file whose texts are checked in French: the page
// picks its dictionary from the stored device settings when it loads.
localStorage.setItem('tembra.appareil', JSON.stringify({ langue: 'fr' }));
