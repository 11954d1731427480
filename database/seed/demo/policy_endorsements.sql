-- An endorsement in work on P000001241 (an issued property policy of Great Wall Logistics Ltd):
-- its WIP W900001241 is copied from the issued policy already and has two change codes stored,
-- 01 and 192, with its premium still to be worked out pro rata. Another underwriter keeps it, so
-- the demo user's own WIP lists stay as they were.

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900001240', '1', 'CHN001', 'P000001241', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-1241-0', '0', 'PD', 'SH', 'ANN', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900001240', '1', 'P000001241', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900001240', '1', '001', 'P000001241', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900001240', '1', 0, 0, 0, 0, 'P', 'Policy', 3000000, 12000, 12000, '001', 'P000001241', 0, '000000', 0);

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900001241', '1', 'CHN001', 'P000001241', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-09-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'UW124', 'SUB-1241-0', '0', 'PD', 'SH', 'ANN', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, copied_fg)
VALUES ('001', 'W900001241', '1', 'P000001241', 0, 1, '000000', 'E', 'ES', 'PRP01', 'Y');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt)
VALUES ('W900001241', '1', 0, 0, 0, 0, 'P', 'Policy', 3000000, 12000, 0);
INSERT INTO tendchgw (wip_no, wip_iteration_no, change_seq_no, change_cd, change_desc)
VALUES ('W900001241', '1', 1, '01', 'Change of Sum Insured');
INSERT INTO tendchgw (wip_no, wip_iteration_no, change_seq_no, change_cd, change_desc)
VALUES ('W900001241', '1', 2, '192', 'Change of Instalments');
