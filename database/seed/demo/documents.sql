-- The documents the demo property product prints, in English and Chinese: the declaration page,
-- the schedule, the policy wording (its counts fixed, the status box ticked) and the
-- reinsurance attachment.
INSERT INTO tendtxt (sten_clause_no, sten_title_txt)
VALUES (9001, 'Dec Page'), (9002, 'Dec Page (Chinese)'), (9003, 'Policy Schedule'), (9004, 'Policy Schedule (Chinese)'),
       (9005, 'Policy Wording'), (9006, 'Policy Wording (Chinese)'), (9007, 'Reinsurance Attachment'),
       (9008, 'Reinsurance Attachment (Chinese)');
INSERT INTO tproddoc (product_cd, document_cd, sten_clause_no, seq_no, orig_copy_cnt, file_copy_cnt, agent_copy_cnt,
                      cashier_copy_cnt, insured_copy_cnt, dup_copy_cnt, status_cd, lock_fg, ri_attach_fg)
VALUES ('PRP01', 'PEDC', 9001, 1, 1, 1, 1, 0, 1, 0, 'Y', 'Y', 'N'),
       ('PRP01', 'PCDC', 9002, 1, 1, 1, 1, 0, 1, 0, 'Y', 'Y', 'N'),
       ('PRP01', 'PESC', 9003, 2, 1, 1, 0, 0, 1, 0, 'Y', 'Y', 'N'),
       ('PRP01', 'PCSC', 9004, 2, 1, 1, 0, 0, 1, 0, 'Y', 'Y', 'N'),
       ('PRP01', 'PEWD', 9005, 3, 1, 0, 0, 0, 1, 0, 'N', 'N', 'N'),
       ('PRP01', 'PCWD', 9006, 3, 1, 0, 0, 0, 1, 0, 'N', 'N', 'N'),
       ('PRP01', 'PERI', 9007, 4, 1, 1, 0, 0, 0, 0, 'Y', 'Y', 'Y'),
       ('PRP01', 'PCRI', 9008, 4, 1, 1, 0, 0, 0, 0, 'Y', 'Y', 'Y');
-- Every other demo product prints the same documents.
INSERT INTO tproddoc (product_cd, document_cd, sten_clause_no, seq_no, orig_copy_cnt, file_copy_cnt, agent_copy_cnt,
                      cashier_copy_cnt, insured_copy_cnt, dup_copy_cnt, status_cd, lock_fg, ri_attach_fg)
SELECT p.product_cd, d.document_cd, d.sten_clause_no, d.seq_no, d.orig_copy_cnt, d.file_copy_cnt, d.agent_copy_cnt,
       d.cashier_copy_cnt, d.insured_copy_cnt, d.dup_copy_cnt, d.status_cd, d.lock_fg, d.ri_attach_fg
FROM tproddoc d, (
    SELECT '0601' AS product_cd UNION ALL SELECT 'CBP01' UNION ALL SELECT 'CGO01' UNION ALL SELECT 'ENG01'
    UNION ALL SELECT 'FIN01' UNION ALL SELECT 'PAA01' UNION ALL SELECT 'PAC01' UNION ALL SELECT 'PAM01'
    UNION ALL SELECT 'PRP90' UNION ALL SELECT 'PSB01') p
WHERE d.product_cd = 'PRP01';
