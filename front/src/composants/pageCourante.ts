// The current page id, given by the frame to every screen.
import { createContext, useContext } from 'react';
import type { IdPage } from '../navigation/pages';

export const ContextePage = createContext<IdPage>('accueil');
export const usePageCourante = () => useContext(ContextePage);
