-- Reinstatement of a master: P000000670, a property master of the direct producer cancelled with
-- its two underlying policies P000000671 and P000000672. The master comes back from the
-- reinstatement list; an underlying policy alone is refused while its master stays cancelled.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, master_link_type_cd, doc_insured_name)
VALUES ('001', 'W900000670', '1', 'CHN001', 'P000000670', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-670-0', '0', 'PD', 'BJ', 'M', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000670', '1', 'P000000670', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000670', '1', '001', 'P000000670', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, master_link_type_cd, doc_insured_name)
VALUES ('001', 'W900000671', '1', 'CHN001', 'P000000670', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-06-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-670-1', '0', 'PD', 'BJ', 'M', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000671', '1', 'P000000670', 0, 1, '000000', 'X', 'XS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000671', '1', '001', 'P000000670', 0, '000000', 1, 'X', 'BD');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000671', '1', 'NP', 'Non-payment of Premium', '001', 'P000000670', 0, '000000', 1);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, master_link_type_cd, doc_insured_name)
VALUES ('001', 'W900000672', '1', 'CHN001', 'P000000671', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-671-0', '0', 'PD', 'BJ', 'U', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000672', '1', 'P000000671', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000672', '1', '001', 'P000000671', 0, '000000', 0, 'N', 'BD');
INSERT INTO tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000672', '1', '001', 'P000000671', 0, '000000', 0, 'P000000670', 'CL', 'DEMO', 'Y');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, master_link_type_cd, doc_insured_name)
VALUES ('001', 'W900000673', '1', 'CHN001', 'P000000671', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-06-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-671-1', '0', 'PD', 'BJ', 'U', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000673', '1', 'P000000671', 0, 1, '000000', 'X', 'XS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000673', '1', '001', 'P000000671', 0, '000000', 1, 'X', 'BD');
INSERT INTO tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000673', '1', '001', 'P000000671', 0, '000000', 1, 'P000000670', 'CL', 'DEMO', 'Y');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000673', '1', 'NP', 'Non-payment of Premium', '001', 'P000000671', 0, '000000', 1);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, master_link_type_cd, doc_insured_name)
VALUES ('001', 'W900000674', '1', 'CHN001', 'P000000672', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-672-0', '0', 'PD', 'BJ', 'U', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000674', '1', 'P000000672', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000674', '1', '001', 'P000000672', 0, '000000', 0, 'N', 'BD');
INSERT INTO tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000674', '1', '001', 'P000000672', 0, '000000', 0, 'P000000670', 'CL', 'DEMO', 'Y');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, master_link_type_cd, doc_insured_name)
VALUES ('001', 'W900000675', '1', 'CHN001', 'P000000672', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-06-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-672-1', '0', 'PD', 'BJ', 'U', 'Great Wall Logistics Ltd');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000675', '1', 'P000000672', 0, 1, '000000', 'X', 'XS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000675', '1', '001', 'P000000672', 0, '000000', 1, 'X', 'BD');
INSERT INTO tmasterpol (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000675', '1', '001', 'P000000672', 0, '000000', 1, 'P000000670', 'CL', 'DEMO', 'Y');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000675', '1', 'NP', 'Non-payment of Premium', '001', 'P000000672', 0, '000000', 1);
